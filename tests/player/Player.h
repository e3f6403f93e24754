#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/ui/Widget.h"
#include "tests/game-support/Sandbox.h"
#include "tests/player/Profile.h"
#include "tests/support/Stage.h"

namespace tests {

class TestServer;

/// The device that a `Player` holds.
struct Device {
    float height = 800;
    int seed = 1;
    /// Whether there is a game server to answer.
    bool online = false;
    /// Records that replace a shipped table, by its name: `{{"Paths", "<Path .../>"}}`.
    std::map<std::string, std::string> tables;
    /// Records that are added to a shipped table.
    std::map<std::string, std::string> additions;
    /// Where the profile is kept, if not in the sandbox.
    std::filesystem::path dataDirectory;
};

/// Someone playing the real game: it is launched in a sandbox, runs at a fixed step, and gets real touches.
/// Whatever the player looks for in vain ends the test, with a screenshot in build/screens/failed/.
///
///     Player player(veteran().withEnergy(1));
///     player.goTo<LevelScene>();
///     player.tap("Button_3");
///     player.waitFor<FightScene>();
///     EXPECT_EQ(player.savedProfile().energy, 0);
class Player : public Sandbox, public Stage {
public:
    /// Leaves the game on its logo, with the tables and the profile loaded.
    explicit Player(const Profile& profile = veteran(), const Device& device = {});
    ~Player();

    static zorvanta::UserData& profile() { return *zorvanta::UserData::getInstance(); }
    static SavedProfile savedProfile() { return SavedProfile::read(); }
    /// Only for a device that is online.
    TestServer& server();
    /// Starts a fresh server, or takes it away.
    void setOnline(bool online);

    /// Jumps to a screen, made by its `createScene`. Unless a game mode is set, it is the campaign.
    template <class Screen, class... Args>
    Screen& goTo(Args&&... args) {
        chooseDefaultMode();
        run(Screen::createScene(std::forward<Args>(args)...));
        return waitFor<Screen>();
    }

    // Each of these goes through the loading scene, spends no energy, and returns when the battle has faded
    // in, before its start story and the fighter's entry.

    void startLevel(int level);
    void startBossLevel(int level);
    void startEndless();

    /// The topmost node of that type, and of that name if one is given, that is showing; null if none is.
    template <class T = engine::Widget>
    T* find(std::string_view name = {}) const {
        const std::vector<T*> all = findAll<T>(name);
        return all.empty() ? nullptr : all.back();
    }
    /// All of them, in drawing order.
    template <class T = engine::Widget>
    std::vector<T*> findAll(std::string_view name = {}) const {
        std::vector<T*> found;
        visitShown([&](engine::Node& node) {
            if (!name.empty() && node.getName() != name) return;
            if (T* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    template <class T = engine::Widget>
    bool sees(std::string_view name = {}) const {
        return find<T>(name) != nullptr;
    }
    /// What the topmost label of that name says.
    std::string read(std::string_view name);

    /// Waits until such a node is showing and no scene is changing.
    template <class T>
    T& waitFor(float seconds = kPatience) {
        expect([this] { return isSettled() && sees<T>(); }, nameOf(typeid(T)), seconds);
        return *find<T>();
    }
    template <class T>
    void waitUntilGone(float seconds = kPatience) {
        expect([this] { return isSettled() && !sees<T>(); }, "the end of " + nameOf(typeid(T)), seconds);
    }
    /// Waits until the condition holds. `what` names it if it never does.
    void expect(const std::function<bool()>& condition, const std::string& what, float seconds = kPatience);

    /// Touches the middle of the topmost widget of that name, once it is on the screen and its dialog has
    /// popped in. Whatever covers the widget gets the touch instead.
    void tap(std::string_view name);
    using Stage::tap;

    /// Ends the test.
    [[noreturn]] void giveUp(const std::string& reason);
    static std::string nameOf(const std::type_info& type);

private:
    /// Seconds of game time.
    static constexpr float kPatience = 20;

    static void visitShown(const std::function<void(engine::Node&)>& visit);
    static bool isSettled();
    static void chooseDefaultMode();
    void startBattle(zorvanta::GameMode mode);

    std::unique_ptr<TestServer> server_;
};

}  // namespace tests
