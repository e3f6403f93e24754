/*
 * Launches the game on a simulated device and then acts on it by looking, waiting and tapping.
 * Looking walks the visible nodes of the running scene and then of the overlay; waiting goes
 * through expect(), which lets game time pass until a condition holds. A wait that fails ends in
 * giveUp(), which throws, so code after a wait can rely on its condition.
 */
#include "tests/player/Player.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/DataCenter.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "scene/FightScene.h"
#include "scene/LoadScene.h"
#include "tests/network/TestServer.h"
#include "ui/Dialog.h"

namespace tests {
using namespace zorvanta;

namespace {

// A hidden node hides everything below it. Parents come before their children and later siblings
// last, which is why find() takes the last match as the topmost.
void visitTree(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (Node* child : node.getChildren()) visitTree(*child, visit);
}

bool isWithinReach(const Node& widget) {
    for (const Node* node = &widget; node; node = node->getParent()) {
        // A dialog with an action still running is taken to be popping in, so its widgets are not
        // yet where they will stay.
        if (dynamic_cast<const Dialog*>(node) && node->hasActions()) return false;
    }
    return visibleRect().contains(widget.worldBounds().center());
}

}  // namespace

// The order matters: tables, data directory and server are in place before the launch, and the
// profile is applied once the tables have loaded. Saving it makes the stored profile match the one
// in memory. The seed comes last, so random numbers drawn during the launch do not shift the
// sequence that the test sees.
Player::Player(const Profile& profile, const Device& device) : Stage(device.height) {
    for (const auto& [name, records] : device.tables) writeTable(name, records);
    for (const auto& [name, records] : device.additions) extendTable(name, records);
    if (!device.dataDirectory.empty()) setDataDirectory(device.dataDirectory);
    setOnline(device.online);

    startHook();
    Application::current()->didFinishLaunching();
    expect([] { return !DataCenter::getInstance()->getHeroDatas().empty(); }, "the tables");
    profile.applyTo(Player::profile());
    Player::profile().saveData();
    deliverReplies();
    seedRandom(device.seed);
}

// Defined here because the header only declares TestServer, and deleting it through the unique_ptr
// needs the complete type.
Player::~Player() = default;

TestServer& Player::server() {
    if (!server_) giveUp("the device is not online");
    return *server_;
}

void Player::setOnline(bool online) {
    // Assigning alone would build the new server while the old one still exists.
    server_.reset();
    if (online) server_ = std::make_unique<TestServer>();
}

void Player::startLevel(int level) {
    profile().setClickLevel(level);
    startBattle(GameMode::Normal);
}

void Player::startBossLevel(int level) {
    profile().setClickBossLevel(level);
    startBattle(GameMode::Boss);
}

void Player::startEndless() {
    startBattle(GameMode::Endless);
}

void Player::startBattle(GameMode mode) {
    profile().setGameMode(mode);
    run(LoadScene::createScene(SceneID::FIGHT));
    waitFor<FightScene>();
}

std::string Player::read(std::string_view name) {
    const Label* label = find<Label>(name);
    if (!label) giveUp("no label " + std::string(name) + " is showing");
    return label->getText();
}

void Player::expect(const std::function<bool()>& condition, const std::string& what, float seconds) {
    if (!waitUntil(condition, seconds)) giveUp(format("waited %g s for %s", seconds, what.c_str()));
}

void Player::tap(std::string_view name) {
    const Widget* widget = nullptr;
    // Each try looks the widget up again, so the pointer used below comes from the very check that
    // succeeded.
    expect([&] { return isSettled() && (widget = find(name)) && isWithinReach(*widget); }, std::string(name));
    tap(*widget);
}

void Player::visitShown(const std::function<void(Node&)>& visit) {
    Director& director = Director::instance();
    if (Scene* scene = director.runningScene()) visitTree(*scene, visit);
    // Visited after the scene, so find() prefers a match in the overlay.
    if (Node* overlay = director.existingOverlay()) visitTree(*overlay, visit);
}

bool Player::isSettled() {
    return !Director::instance().isChangingScene();
}

std::string Player::nameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free. On failure it is null, and the raw
    // name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

void Player::chooseDefaultMode() {
    // A mode that the test has already set is kept.
    if (profile().getGameMode() == GameMode::None) profile().setGameMode(GameMode::Normal);
}

void Player::giveUp(const std::string& reason) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no name to file the picture under, so none is taken.
    if (test) screenshot(format("failed/%s.%s", test->test_suite_name(), test->name()));
    // An assertion would only return from this function; the test framework reports the exception.
    throw std::runtime_error("The player gave up: " + reason);
}

}  // namespace tests
