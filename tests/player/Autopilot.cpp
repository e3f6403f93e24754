/*
 * Plays a running battle through touches, one frame at a time. playUntil() alternates playFrame(),
 * which picks one thing to do (wait out a scene change, fly a bonus stage, answer an overlay, idle
 * or fly), with takeNotes(), which compares the battle with the last look and updates the report.
 * In flight the radar follows the battle in every frame, but plan() runs only once per reaction
 * time, and steer() drags the finger towards the last destination in between. `finger_` holds the
 * touch that is down, so it is lifted before a button or overlay is tapped.
 */
#include "tests/player/Autopilot.h"

#include <glm/common.hpp>
#include <ostream>

#include "engine/scene/Director.h"
#include "scene/DiamondScene.h"
#include "ui/battle/Guider.h"
#include "ui/battle/LessonDialog.h"
#include "ui/battle/ResultLayer.h"
#include "ui/battle/Story.h"
#include "ui/battle/UIResurrectionLayer.h"

namespace tests {
using namespace zorvanta;
using Outcome = GameManager::Outcome;

namespace {

/// A hit that is nearer than this will not be dodged any more.
constexpr float kCorneredSeconds = 0.2f;
/// An N-bomb is also worth its diamonds once the sky is this full.
constexpr std::size_t kCrowdedSky = 140;
constexpr int kEscortSwamped = 8;
constexpr float kRetreatHeight = 120;
constexpr int kButtonRetryFrames = 120;

// Health below zero counts as 0, and a `whole` of 0 does not divide by zero. The division rounds
// down, so 1 of 300 gives 0.
int percentOf(int part, int whole) {
    return std::max(part, 0) * 100 / std::max(whole, 1);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const BattleReport& report) {
    // Indexed by the outcome's numeric value, so a new enumerator needs its text at the same
    // position.
    constexpr const char* kOutcomes[] = {"unfinished", "won", "escort lost", "given up"};
    return out << format(
               "%s in %.0f s, score %d, %d hits, %d deaths, health %d%%, escort %d%%, %d shields, "
               "%d N-bombs, %d bonus stages, at most %d bullets",
               kOutcomes[static_cast<int>(report.outcome)], report.seconds, report.score, report.hits,
               report.deaths, report.healthPercent, report.escortPercent, report.shieldsUsed,
               report.nukesUsed, report.bonusStages, report.mostBullets);
}

// `lastHp_` reads the hero through `battle_`, so `battle_` has to stay declared before it.
Autopilot::Autopilot(Player& player, Skill skill)
    : player_(player), skill_(skill), battle_(player.waitFor<GameManager>()), lastHp_(battle_.hero.getHp()) {}

BattleReport Autopilot::playUntil(const std::function<bool()>& condition, float seconds) {
    // Counted from the current frame, so a later call gets its full time again.
    const int lastFrame = player_.frame() + static_cast<int>(seconds / Stage::kFrame);
    while (player_.frame() < lastFrame && !isOver() && !condition()) {
        playFrame();
        takeNotes();
    }
    // The caller may want to touch something itself; the next call presses anew.
    liftFinger();
    return report_;
}

bool Autopilot::isOver() const {
    // A battle without a parent has left its scene. `battle_` still holds a reference, so it can
    // be asked.
    if (!battle_.game->getParent()) return true;
    return battle_.game->getisPause() && battle_.part<ResultLayer>();
}

void Autopilot::playFrame() {
    const bool covered = !battle_.game->isOnStage();
    if (Director::instance().isChangingScene()) {
        // A change of scene has cancelled the touch.
        finger_.reset();
        return player_.step();
    }
    // Counts only the change from uncovered to covered, so a stage that lasts many frames counts
    // once.
    if (covered && !inBonusStage_) ++report_.bonusStages;
    inBonusStage_ = covered;
    if (covered) return flyBonusStage();
    // Has to come before the check for a pause, because most of these overlays pause the game and
    // go on waiting until they are tapped.
    if (answerOverlay()) return;

    if (battle_.game->getisPause() || !battle_.hero.getAlive() || battle_.game->getisWin()) {
        liftFinger();
        return player_.step();
    }
    fly();
}

bool Autopilot::answerOverlay() {
    const GameManager& game = *battle_.game;
    const Node* parents[] = {&game, &battle_.hud, Director::instance().runningScene()};
    // Stories are looked for before the pause is checked, so one is tapped away even while the
    // game runs on.
    if (std::ranges::any_of(parents, [](const Node* parent) { return parent->getChildByTag(Story::kTag); })) {
        liftFinger();
        player_.tap(visibleCenter());
        return true;
    }
    if (!game.getisPause()) return false;

    liftFinger();
    // A dialog that is closing has had its answer. It is passed over, and the caller lets a frame
    // go by instead.
    if (const auto* dialog = battle_.part<UIResurrectionLayer>(); dialog && !dialog->isClosing()) {
        // takeNotes() has already counted this death. With `revives` at 2, deaths 1 and 2 buy a
        // revival and death 3 goes back.
        player_.tap(report_.deaths > skill_.revives ? "Button_back" : "Button_Buy");
    } else if (const auto* lesson = battle_.part<LessonDialog>(); lesson && !lesson->isClosing()) {
        player_.tap("Button_go");
    } else if (const auto* guider = battle_.part<Guider>(); guider && guider->isTouchEnabled()) {
        player_.tap(guider->getHole().center());
    } else {
        return false;
    }
    return true;
}

void Autopilot::fly() {
    // Returns before any look at the battle, so at speed 0 no shield or N-bomb is used either.
    if (skill_.fingerSpeed == 0) return player_.step();
    const Vec2 position = battle_.hero.getPosition();
    // Needed in every frame, not just at a look, because velocities come from the way covered in
    // one frame.
    radar_.track(battle_);
    if (player_.frame() >= nextLook_) {
        nextLook_ = player_.frame() + skill_.reactionFrames;
        const Move move = plan();
        destination_ = move.destination;
        // The tap plays frames that the radar does not follow. Positions from before it would pass
        // for one frame old and give velocities that are too high.
        if (useAbility(move.timeToHit)) return radar_.forget();
    }
    steer(position, destination_);
}

Move Autopilot::plan() {
    radar_.scan(battle_);
    const Hero& hero = battle_.hero;
    std::vector<Threat> seen;
    // While the shield holds, nothing counts as a threat and the way to the goal is free. Once it
    // blinks, the threats are back.
    if (!hero.getGuarding() || hero.getGuardBlink()) {
        std::bernoulli_distribution overlooks(skill_.oversight);
        // Drawn afresh for each threat at each look: at 0.25 about one in four is missed, and may
        // be noticed the next time.
        std::ranges::copy_if(radar_.threats(), std::back_inserter(seen),
                             [&](const Threat&) { return !overlooks(chance_); });
    }
    const Vec2 goal = skill_.attacks ? chooseGoal(battle_, radar_) : Vec2(visibleCenter().x, kRetreatHeight);
    Move move = planMove(hero.getPosition(), goal, skill_.fingerSpeed, seen);
    std::uniform_real_distribution<float> slip(-skill_.tremor, skill_.tremor);
    // Added after planning, so a slip can carry the plane into what the plan had avoided.
    move.destination += Vec2{slip(chance_), slip(chance_)};
    return move;
}

bool Autopilot::useAbility(float timeToHit) {
    if (player_.frame() < nextButton_ || !player_.profile().isGuideFinished()) return false;
    const UserData& user = player_.profile();
    // A negative time means that no hit is coming.
    const bool cornered = timeToHit >= 0 && timeToHit < kCorneredSeconds && !battle_.hero.getProtected();
    const bool wantsShield = cornered && skill_.usesShields && user.getGuardNum() > 0;
    const bool wantsNuke = skill_.usesNukes && user.getNukeNum() > 0 &&
                           (cornered || battle_.enemyBullets.getActiveBullets().size() >= kCrowdedSky ||
                            threatsToEscort(battle_, radar_) >= kEscortSwamped);
    if (!wantsShield && !wantsNuke) return false;

    // Set before the tap and whether or not it works, so a button that does nothing is not tapped
    // again at every look.
    nextButton_ = player_.frame() + kButtonRetryFrames;
    // The shield goes first. The N-bomb follows if no shield is wanted, or if tapping the shield
    // used none.
    if (wantsShield && spends("Button_Guard")) {
        ++report_.shieldsUsed;
    } else if (wantsNuke && spends("Button_Nuke")) {
        ++report_.nukesUsed;
    }
    return true;
}

bool Autopilot::spends(std::string_view button) {
    // The sum of both stocks serves for either button.
    const auto stock = [&user = player_.profile()] { return user.getGuardNum() + user.getNukeNum(); };
    const int before = stock();
    liftFinger();
    player_.tap(*battle_.hud.find(button));
    return stock() < before;
}

void Autopilot::flyBonusStage() {
    const DiamondScene* stage = player_.find<DiamondScene>();
    if (!stage) return player_.step();
    const Vec2 position = stage->getHero().getPosition();
    steer(position, nextDiamond(*stage, skill_.fingerSpeed));
}

// The plane follows the finger's movement, not its place, so the two may be apart. With the plane
// at (180, 90), the finger at (200, 100) and the destination at (180, 95), the finger goes to
// (200, 105), if one frame allows 5 units. The first call only presses.
void Autopilot::steer(Vec2 position, Vec2 destination) {
    if (!finger_) {
        // Where the plane is, but clear of the buttons along the left and the top.
        finger_ = glm::clamp(position, Vec2(120, 60), visibleSize().toVec2() - Vec2(60, 200));
        return player_.press(*finger_);
    }
    const Vec2 way = destination - position;
    const Vec2 next = *finger_ + normalized(way) * std::min(length(way), skill_.fingerSpeed * Stage::kFrame);
    // The finger has run out of screen. Lifting it lets the next call press near the plane again.
    if (!visibleRect().contains(next)) return liftFinger();
    finger_ = next;
    player_.moveTo(next);
}

void Autopilot::liftFinger() {
    // Empties `finger_` as it reads it, so lifting twice releases once and callers need not check.
    if (const std::optional<Vec2> finger = std::exchange(finger_, std::nullopt)) player_.release(*finger);
}

void Autopilot::takeNotes() {
    const Hero& hero = battle_.hero;
    // Compares with the last look, so several hits between two looks count as one, and healing
    // counts as none.
    report_.hits += hero.getHp() < lastHp_;
    lastHp_ = hero.getHp();
    // exchange() returns the earlier state, so only the change from alive to dead counts.
    report_.deaths += std::exchange(wasAlive_, hero.getAlive()) && !hero.getAlive();
    report_.outcome = battle_.game->getOutcome();
    report_.score = battle_.hud.getScore();
    report_.seconds = battle_.hud.getElapsedTime();
    report_.healthPercent = percentOf(hero.getHp(), hero.getHeroData().getUpgradedHp());
    if (battle_.escort)
        report_.escortPercent = percentOf(battle_.escort->getCurrHP(), battle_.escort->getOriginHP());
    report_.mostBullets =
        std::max(report_.mostBullets, static_cast<int>(battle_.enemyBullets.getActiveBullets().size()));
}

}  // namespace tests
