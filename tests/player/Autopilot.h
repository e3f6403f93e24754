#pragma once

#include <functional>
#include <iosfwd>
#include <limits>
#include <optional>
#include <random>

#include "tests/player/Battle.h"
#include "tests/player/Player.h"
#include "tests/player/Tactics.h"

namespace tests {

/// How well, and how, the autopilot plays.
struct Skill {
    /// Units a second; at 0 the fighter never moves.
    float fingerSpeed = 650;
    /// Between two looks at the battle; the finger carries on meanwhile.
    int reactionFrames = 5;
    /// The share of the threats that it fails to see at one look.
    float oversight = 0;
    /// By up to this much, each way, the finger misses the place that it makes for.
    float tremor = 0;
    /// Otherwise it only keeps out of harm's way, and goes after neither enemies nor pick-ups.
    bool attacks = true;
    bool usesShields = true;
    bool usesNukes = true;
    /// After that many it gives up.
    int revives = std::numeric_limits<int>::max();

    /// Someone on the bus, who is slow, distracted and shaken about, and does get hit.
    static Skill casual() {
        return {.fingerSpeed = 420, .reactionFrames = 15, .oversight = 0.25f, .tremor = 8};
    }
};

struct BattleReport {
    /// `Open` when the time ran out, or the autopilot was told to stop.
    zorvanta::GameManager::Outcome outcome = zorvanta::GameManager::Outcome::Open;
    int score = 0;
    /// As the stars count them: without pauses and bonus stages.
    float seconds = 0;
    int hits = 0;
    int deaths = 0;
    int healthPercent = 100;
    int escortPercent = 100;
    int shieldsUsed = 0;
    int nukesUsed = 0;
    int bonusStages = 0;
    /// The most enemy bullets that flew at once.
    int mostBullets = 0;

    bool won() const { return outcome == zorvanta::GameManager::Outcome::Won; }
    bool operator==(const BattleReport&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BattleReport& report);

/// Flies the battle that a player is in, through touches alone: it dodges, aims, collects and guards the
/// escort, taps through stories and the tutorial, spends shields and N-bombs when cornered, and revives.
///
///     Player player(veteran().withWingman(1));
///     player.startLevel(3);
///     EXPECT_TRUE(Autopilot(player).play().won());
class Autopilot {
public:
    explicit Autopilot(Player& player, Skill skill = {});

    /// Until the result screen opens or the battle is left, for at most that many seconds of game time.
    BattleReport play(float seconds = kLongestBattle) {
        return playUntil([] { return false; }, seconds);
    }
    /// Also stops when the condition holds. A later call plays on, and the report goes on counting.
    BattleReport playUntil(const std::function<bool()>& condition, float seconds = kLongestBattle);

private:
    static constexpr float kLongestBattle = 900;

    bool isOver() const;
    /// Each of these plays at least one frame.
    void playFrame();
    void fly();
    void flyBonusStage();
    /// Looks at the battle and makes up its mind.
    Move plan();
    /// False when nothing is asking for a tap.
    bool answerOverlay();
    /// False when none is needed, or ready.
    bool useAbility(float timeToHit);
    /// Taps the shield or the N-bomb, and says whether that used one.
    bool spends(std::string_view button);

    /// Moves the finger, and with it a plane that is at `position`, one frame's way.
    void steer(engine::Vec2 position, engine::Vec2 destination);
    void liftFinger();
    void takeNotes();

    Player& player_;
    Skill skill_;
    Battle battle_;
    Radar radar_;
    BattleReport report_;
    /// Its own, so that its slips take nothing from the game's sequence.
    std::minstd_rand chance_;

    std::optional<engine::Vec2> finger_;
    engine::Vec2 destination_{0};
    int nextLook_ = 0;
    /// The buttons cool down, so after a tap they are left alone until this frame.
    int nextButton_ = 0;
    int lastHp_;
    bool wasAlive_ = true;
    bool inBonusStage_ = false;
};

}  // namespace tests
