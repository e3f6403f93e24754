#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>

#include "Lookout.h"
#include "SlowLine.h"
#include "engine/scene/Screen.h"

namespace tests {

/// Plays the game at random and without manners, the same way for the same seed. It favours the buttons that
/// it has pressed least, so it gets everywhere. Where it has got nowhere for a while it looks for the way on
/// in earnest, and ends the test if there is none.
class Monkey {
public:
    Monkey(Player& player, int seed) : player_(player), lookout_(player), chance_(seed) {}

    void play(int frames);
    const Lookout& lookout() const { return lookout_; }

private:
    struct Trick {
        void (Monkey::*play)();
        /// How often, against the other tricks.
        double inMenus;
        double inBattle;
    };
    static const Trick kTricks[];

    void playTrick();
    void seekWayOn();

    // Tricks.

    void tapControl();
    void hammerControl();
    void tapTwoControls();
    void tapAnywhere();
    void drag();
    void pressOrLiftSpareFinger();
    void turnWheel();
    void useKeyboard();
    void fly();
    void pauseAndGoOn();
    void dawdle();
    void hitch();
    void visitBackground();
    void changeNetwork();
    void drawFrame();

    /// The hole of the tutorial, or a widget that is mostly of the screen in front.
    engine::Vec2 chooseControl();
    engine::Vec2 anywhere(const engine::Rect& area = engine::visibleRect());
    bool isBored() const;
    bool isFlying() const;
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(chance_); }
    bool oneIn(int times) { return between(1, times) == 1; }

    void tapAt(engine::Vec2 point, int heldFrames);
    /// Unlike the player's, these frames do not wait for a slow line.
    void step(int frames, float seconds = Stage::kFrame);

    Player& player_;
    Lookout lookout_;
    std::mt19937 chance_;
    std::map<std::string, int> presses_;
    std::optional<engine::Vec2> spareFinger_;
    std::optional<SlowLine> slowLine_;
};

}  // namespace tests
