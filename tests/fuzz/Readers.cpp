// A libFuzzer target over everything that reads bytes from outside; `--reader=NAME` chooses which.
// A reader may refuse its input and log whatever it likes. It may not crash, hang or eat the memory.
#include <deque>
#include <filesystem>
#include <sstream>

#include "data/ResourcesDecode.h"
#include "data/loaders/Loaders.h"
#include "engine/armature/Armature.h"
#include "engine/armature/SkeletonReader.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "platform/AndroidInterface.h"
#include "tests/game-support/Sandbox.h"
#include "tests/support/Loopback.h"
#include "utils/Base64.h"
#include "utils/MD5.h"
#include "utils/StringHelper.h"

using namespace zorvanta;

namespace {

// In seconds; the three frames of `show` so cover 0.9 seconds of actions and timers.
constexpr float kLongFrame = 0.3f;

// Made at the first call and kept for the whole run, so inputs written to the same path replace
// each other.
const tests::Sandbox& sandbox() {
    static const tests::Sandbox instance;
    return instance;
}

/// Makes the input a resource file, and gives its path back.
std::string asFile(const std::string& path, const std::string& input) {
    sandbox().writeFile(path, input);
    return path;
}

// Draws nothing, but still runs the content inside a clip or a mask, so the nodes nested there are
// visited too. The first callback of `mask` is not run.
struct BlindRenderer : Renderer {
    using Draw = std::function<void()>;
    void drawQuad(const Texture*, const std::array<Corner, 4>&, Color, Blend) override {}
    void clip(const Rect&, const Draw& content) override { content(); }
    void mask(const Draw&, bool, const Draw& content) override { content(); }
};

/// What a reader accepts must also be safe to run and to draw.
void show(const Ref<Node>& node) {
    Director& director = Director::instance();
    director.replaceScene(Scene::holding(node));
    BlindRenderer renderer;
    for (int frame = 0; frame < 3; ++frame) {
        director.step(kLongFrame);
        director.draw(renderer);
    }
    // Clears the director, so that this input's scene does not run on into the next input.
    director.clear();
}

// Only what the decoder accepts goes on to the image reader, and the image itself is dropped.
void readEncoded(const std::string& input) {
    if (const auto content = ResourcesDecode::sharedDecode()->decodeData(input)) Image::decode(*content);
}

// The schema is passed for its type alone: it lets the compiler deduce the record and the key of
// the empty table.
template <class Record, class Key>
std::map<Key, Record> tableFor(const Schema<Record, Key>&) {
    return {};
}

// The fold runs the lambda once per schema, from left to right, each time with a fresh table, so
// records read under one schema cannot affect the next.
template <const auto&... kSchemas>
void loadAsEach(const std::string& name) {
    ([&](auto table) { RecordLoader<kSchemas>(table, name).loadData(); }(tableFor(kSchemas)), ...);
}

// Reads the same file under every schema listed, because a table's bytes do not say which kind of
// record they hold.
void readTable(const std::string& input) {
    asFile("Data/Input.xml", input);
    loadAsEach<kBulletSchema, kLauncherSchema, kPathSchema, kItemSchema, kHeroSchema, kWingmanSchema,
               kWeaponSchema, kPropSchema, kUpgradeSchema, kMapSchema, kStorySchema, kLevelMissionSchema,
               kLevelStarSchema, kWaveSchema>("Input");
}

/// Each line is an entry's name, then `=text`, `#integer` or `!text as it is stored`.
void fillStore(KeyValueStore& store, const std::string& input) {
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        // The first mark ends the name, so a value may hold more of them: `a=b#c` stores `b#c`
        // under `a`. A line with no mark is skipped.
        const std::size_t mark = line.find_first_of("=#!");
        if (mark == std::string::npos) continue;
        const std::string name = line.substr(0, mark);
        const std::string value = line.substr(mark + 1);
        // Stores each entry under its plain name and under the MD5 of it, so it is found by either
        // key.
        for (const std::string& key : {name, MD5(name).toString()}) {
            if (line[mark] == '#') {
                store.setInteger(key, StringHelper::toInt(value));
            } else {
                // `=` encodes the text in Base64 first, so `gold=50` is stored as `NTA=`; `!`
                // stores it untouched, which lets badly encoded text reach the profile.
                store.setString(key, line[mark] == '=' ? base64_encode(value) : value);
            }
        }
    }
}

void readProfile(const std::string& input) {
    // Assigns over the shared store, so entries of an earlier input do not linger; `store` refers
    // to the shared store, not to the temporary.
    KeyValueStore& store = KeyValueStore::instance() = KeyValueStore("");
    fillStore(store, input);
    UserData& profile = *UserData::getInstance();
    // Loading alone would leave most values unused, so the calls after it work with what was
    // loaded: the day, the award, the upgrades and the purchase of energy.
    profile.loadData();
    profile.setTodayByString(store.getString("today"));
    profile.getTodayDailyAward();
    profile.calculateUpgradeValues();
    for (const UpgradeType track : kUpgradeTypes) profile.upgradeOneLevel(track);
    profile.buyTenEnergy();
    Director::instance().step(kLongFrame);
}

/// The input's first byte chooses the request; the rest comes back through a real socket.
void readReply(const std::string& input) {
    // One server serves all inputs; only its reply changes.
    static tests::ScriptedServer server;
    server.replyWith(input.substr(1));
    AndroidInterface& client = *AndroidInterface::getInstance();
    client.setServerHost(tests::ownLoopbackAddress());
    const auto takeText = [](const std::string& text) { UserData::getInstance()->setTodayByString(text); };
    // Only the low three bits count: 0 to 5 name a request, while 6 and 7 both ask for the top
    // list. The character `0` is 0x30 and so gives 0. The input must not be empty, which the entry
    // point sees to.
    switch (input.front() & 7) {
        case 0: client.setUsernameRequest("Ace"); break;
        case 1: client.uploadDataRequest(kEndlessBoard, "1", takeText); break;
        case 2: client.bulletinDataRequest(takeText); break;
        case 3: client.getDateRequest(takeText); break;
        case 4: client.getMyRankRequest(kEndlessBoard, takeText); break;
        case 5: client.getControlKeysRequest(); break;
        default: client.getTopListRequest(kEndlessBoard, [](const RankData&, RankKind) {});
    }
    // Delivers within the input that asked, so a callback does not run during a later one.
    tests::deliverReplies();
}

void readLayout(const std::string& input) {
    // Every input has the same path, so a layout remembered from the last one would hide the new
    // file.
    forgetLayouts();
    const Ref<Widget> layout = loadLayout(asFile("ui/Input.json", input));
    if (!layout) return;
    show(layout);
    // A font goes with its last label, and rendering it again is a hundred times the work of a layout.
    static std::deque<Ref<Widget>> recent(200);
    // One out and one in keeps the length at 200; the queue starts with 200 null references.
    recent.pop_front();
    recent.push_back(layout);
}

void readArmature(const std::string& input) {
    const std::optional<Skeleton> skeleton = readSkeleton(asFile("flights/Input.ExportJson", input));
    if (!skeleton) return;
    const auto data = make<ArmatureData>("Input", *skeleton);
    // One armature per movement, all under one node, so a single show plays every movement. A
    // skeleton without movements shows an empty node.
    const Ref<Node> all = Node::create();
    for (const Movement& movement : skeleton->movements)
        all->addChild(make<Armature>(data))->play(movement.name);
    show(all);
}

void readSheet(const std::string& input) {
    // The cache is a temporary and dies with the statement, so no frame carries over to the next
    // input.
    SpriteFrameCache().addSheet(asFile("items/Input.plist", input));
}

void readFont(const std::string& input) {
    // A font file that fails is not read again, so each input is a file of its own, gone once it is shown.
    static int inputs = 0;
    const std::string file = format("fonts/Input%d.fnt", ++inputs);
    const std::filesystem::path written = sandbox().writeFile(file, input);
    // Digits, a letter outside ASCII, a line break and the pair `AV`, which fonts often kern, take
    // the label through more than plain glyph lookup.
    const Ref<Label> label = Label::bitmap("Wave 12: Ä?\nAV", file);
    label->setBox({60, 40});
    show(label);
    // Without this the numbered files would pile up, one for each input.
    std::filesystem::remove(written);
}

void readParticles(const std::string& input) {
    static const Ref<Texture> texture = Texture::create(Image(2, 2));
    if (const auto style = ParticleStyle::read(asFile("Input.plist", input))) {
        show(make<ParticleSystem>(*style, *texture));
    }
}

using Reader = void (*)(const std::string& input);

constexpr std::pair<std::string_view, Reader> kReaders[] = {
    {"decoder", readEncoded}, {"tables", readTable},   {"profile", readProfile},
    {"replies", readReply},   {"layouts", readLayout}, {"armatures", readArmature},
    {"sheets", readSheet},    {"fonts", readFont},     {"particles", readParticles},
};

// Null until the set-up finds the option; the entry point calls it without a check.
Reader chosenReader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    std::string names;
    for (const auto& [name, reader] : kReaders) {
        const std::string option = "--reader=" + std::string(name);
        // The whole argument must match. If several readers are named, the last in table order
        // wins, whatever their order on the command line.
        if (std::count(*arguments, *arguments + *count, option) > 0) chosenReader = reader;
        names += ' ' + option;
    }
    if (!chosenReader) logFatal("Give one of%s", names.c_str());

    // The sandbox comes first because making it sets a resource root of its own, which the next
    // line replaces; only then are the tables loaded. The log is silenced last, so messages of the
    // set-up still appear.
    sandbox();
    setResourceRoot(RESOURCES);
    sandbox().load();
    Director::instance().replaceScene(Scene::create());
    setLogSink([](LogLevel, const char*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    if (size > 0) chosenReader(std::string(bytes, size));
    // Runs after each input, so that objects left without a reference do not add up over a long
    // run.
    Object::freeUnreferenced();
    return 0;
}
