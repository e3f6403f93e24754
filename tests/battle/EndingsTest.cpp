/*
 * Plays battles to each of their ends: a win, the fighter's death with revival or giving up, and
 * the loss of the escort. Several deadly things are often placed in one frame, because the rule
 * under test is that one outcome is chosen and then stays. The order of the calls matters, as an
 * enemy shot by shootLastEnemy dies before bullets placed later strike. The escort's tests also
 * cover its climb, its warning and ramming.
 */
#include <gmock/gmock.h>

#include "Arena.h"
#include "data/DataCenter.h"
#include "logic/ControlLayer.h"
#include "scene/LoadScene.h"
#include "tests/support/LogWatch.h"
#include "ui/battle/Story.h"
#include "ui/battle/UIGameOverLayer.h"
#include "ui/battle/UIResurrectionLayer.h"
#include "ui/battle/UIWinLayer.h"
#include "utils/ResourceNames.h"

namespace tests {
using namespace zorvanta;
using Outcome = GameManager::Outcome;

namespace {

// Path 901 keeps the enemy at kPerch, and as the only one in the level its death wins the battle.
const std::vector<Spawn> kLastEnemy{{.hp = 5000, .moves = "901:1"}};

/// The enemy dies in the next frame's collisions, before whatever is placed after this.
void shootLastEnemy(Arena& arena) {
    // The wave needs some frames to bring the enemy, and back() on an empty list would be
    // undefined.
    arena.expect([&] { return !arena.battle.enemies.getCurrEnemys().empty(); }, "the enemy");
    // The damage must match the health in the waves. It is the full amount, so earlier hits by the
    // fighter make no difference.
    arena.game.laserHurt(arena.battle.enemies.getCurrEnemys().back(), LASER_HERO, {.damage = 5000}, kPerch);
}

}  // namespace

TEST(Endings, AWinCollectsTheDropsTellsItsStoryAndCannotBeSpoiled) {
    const LogWatch log;
    Arena arena({.waves = {{.hp = 5000, .moves = "901:1", .drops = "2:3"}}, .stories = {StoryType::End}});
    Hero& hero = arena.battle.hero;
    hero.setPosition(kCorner);
    const int fullHealth = hero.getHp();
    shootLastEnemy(arena);
    arena.step(2);
    ASSERT_TRUE(arena.game.getisWin());

    // From here on the battle is won, so a deadly bullet, a deadly laser, the hangar's return and
    // a drag must all leave the fighter as it was.
    arena.placeEnemyBullet(hero.getPosition(), fullHealth);
    arena.game.laserHurt(&hero, LASER_ENEMY, {.damage = fullHealth}, kCorner);
    arena.game.onAfterBossAngar();
    arena.drag({200, 200}, {300, 300});
    EXPECT_EQ(hero.getHp(), fullHealth);
    EXPECT_EQ(hero.getPosition(), kCorner);
    EXPECT_FALSE(arena.isFiring());

    arena.tapThroughStory();
    arena.waitFor<UIWinLayer>();
    // The drops "2:3" are three of item 2, and their value is added to the score of the one kill.
    EXPECT_EQ(arena.profile().battleScore,
              Spawn::kScore + 3 * DataCenter::getInstance()->getItemDatas().at(2).value);
    EXPECT_FALSE(arena.sees<Hero>() || arena.sees<UIGameLayer>());
    EXPECT_THAT(log.lines(),
                testing::IsSupersetOf({"analytics: startLevel Level_01", "analytics: finishLevel Level_01"}));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Endings, AWinWaitsWhileTheFighterIsDead) {
    Arena arena({.waves = kLastEnemy});
    shootLastEnemy(arena);
    arena.killHero();
    arena.waitFor<UIResurrectionLayer>();
    arena.wait(5);
    // The last enemy is gone, but the battle stays undecided for as long as the player has not
    // chosen.
    EXPECT_EQ(arena.game.getOutcome(), Outcome::Open);

    arena.tap("Button_Buy");
    arena.waitFor<UIWinLayer>();
    EXPECT_FALSE(arena.sees<UIResurrectionLayer>());
}

TEST(Endings, RevivingIsFreeActsOnceAndFiresOnlyWhenTheFighterIsBack) {
    Arena arena({}, veteran().withGold(40).withWingman(1));
    Hero& hero = arena.battle.hero;
    const int fullHealth = hero.getHp();
    arena.killHero();
    EXPECT_EQ(arena.battle.items.getActiveItems().size(), 3u);
    EXPECT_FALSE(arena.sees<FriendlyPlane>());

    arena.waitFor<UIResurrectionLayer>();
    arena.wait(1);
    arena.screenshot("battle/revive");
    // Both places are read before the first tap, since the layer may be gone by the time the later
    // taps are made.
    const Vec2 giveUp = arena.find("Button_back")->worldBounds().center();
    const Vec2 revive = arena.find("Button_Buy")->worldBounds().center();
    // Only the first tap may act. A second revival or a surrender would show in the gold, the
    // health or the outcome below.
    for (const Vec2 button : {revive, revive, giveUp}) arena.tap(button);
    // Play goes on at once, but the fighter does not fire until it has returned half a second
    // later.
    EXPECT_FALSE(arena.game.getisPause() || arena.isFiring());

    arena.wait(0.5f);
    EXPECT_TRUE(arena.game.isHeroAlive() && arena.isFiring() && hero.getGuarding());
    EXPECT_EQ(hero.getPosition(), Vec2(240, 180));
    EXPECT_EQ(hero.getHp(), fullHealth);
    EXPECT_EQ(arena.game.getOutcome(), Outcome::Open);
    EXPECT_EQ(arena.profile().getOwnGolds(), 40);
}

class GivingUp : public testing::TestWithParam<GameMode> {};

TEST_P(GivingUp, SavesAndLeadsWhereTheModeSays) {
    const LogWatch log;
    Arena arena({.mode = GetParam()});
    // The sum is set only in the running battle, so finding it in the saved profile proves that
    // giving up saves.
    arena.profile().setOwnGolds(123);
    arena.killHero();
    arena.tap("Button_back");

    EXPECT_EQ(arena.savedProfile().gold, 123);
    EXPECT_EQ(arena.sees<UIGameOverLayer>(), GetParam() == GameMode::Endless);
    EXPECT_EQ(arena.sees<LoadScene>(), GetParam() != GameMode::Endless);
    EXPECT_FALSE(arena.sees<ControlLayer>());
    // The comparison yields 1 for the normal mode and 0 for the others, which is how often the
    // line may appear.
    EXPECT_EQ(std::ranges::count(log.lines(), "analytics: failLevel Level_01"),
              GetParam() == GameMode::Normal);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Endings, GivingUp,
                         testing::Values(GameMode::Normal, GameMode::Boss, GameMode::Endless));

TEST(Escort, ItsWarningComesOnceAndHoldsTheRestOfTheVolley) {
    Arena arena({.waves = kLastEnemy, .stories = {StoryType::ProtectHalfHealth}, .escortHp = 1000});
    FreightPlane& escort = *arena.battle.escort;
    arena.battle.hero.setPosition(kCorner);
    // Only the fuselage reaches this far up.
    const Vec2 nose = escort.getPosition() + Vec2(0, 70);
    arena.placeEnemyBullet(nose, 500);
    // Together the two bullets take 999 of 1000, so the escort survives with 1 if both strike.
    arena.placeEnemyBullet(nose, 500 - 1);
    arena.wait(1);
    EXPECT_TRUE(arena.game.getisPause());
    const int beforeStory = escort.getCurrHP();
    // The story comes at half health. If the 500 strikes first, 500 is left and the other bullet
    // is held. If the 499 strikes first, 501 is still above half, so the second also lands and
    // leaves 1.
    EXPECT_TRUE(beforeStory == 500 || beforeStory == 1) << beforeStory;

    arena.tapThroughStory();
    arena.wait(0.5f);
    // A held bullet lands after the story, so either order ends at 1, and no second warning
    // appears.
    EXPECT_EQ(escort.getCurrHP(), 1);
    EXPECT_FALSE(arena.sees<Story>() || arena.game.getisPause());

    shootLastEnemy(arena);
    arena.waitFor<UIWinLayer>();
    // On a win the escort flies out over the top of the screen.
    EXPECT_GT(escort.getPosition().y, visibleSize().height);
}

TEST(Escort, ItsLossIsTheOnlyOutcomeWhateverElseHappensInThatFrame) {
    Arena arena({.waves = kLastEnemy, .stories = {StoryType::ProtectFail}, .escortHp = 100});
    arena.battle.hero.setPosition(kCorner);
    shootLastEnemy(arena);
    // Asks for the bonus stage in the same frame as the win and the loss, so that all three
    // compete.
    arena.game.checkIfGoldPlaneThenEnterDiamondScene(arena.placeEnemy(kPerch, 1, WaveData::kGoldPlaneFlag));
    // Each bullet alone is enough for an escort of 100, yet there must be one explosion sound and
    // one story.
    for (int i = 0; i < 3; ++i) arena.placeEnemyBullet(arena.battle.escort->getPosition());
    arena.step();
    // The escort has already fallen in the step above, so even this hit must not kill the fighter.
    arena.game.laserHurt(&arena.battle.hero, LASER_ENEMY, {.damage = 100'000}, kCorner);
    EXPECT_TRUE(arena.sees<Armature>("baozha4"));
    arena.wait(5);

    EXPECT_FALSE(arena.sees<Armature>("baozha4")) << "the explosion plays in the pause";
    EXPECT_EQ(arena.game.getOutcome(), Outcome::EscortLost);
    EXPECT_EQ(arena.findAll<Story>().size(), 1u);
    EXPECT_EQ(arena.timesHeard(sound::kBoomLarge), 1);
    EXPECT_TRUE(arena.game.isHeroAlive());
    arena.tapThroughStory();
    EXPECT_EQ(arena.waitFor<LoadScene>().getTarget(), SceneID::READY);
}

/// The parameter says whether the bullet for the fighter is fired first.
class EscortAndFighter : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(EitherOrder, EscortAndFighter, testing::Bool());

TEST_P(EscortAndFighter, NeverFallInOneFrame) {
    Arena arena({.escortHp = 100});
    arena.battle.hero.setPosition(kCorner);
    std::array targets{arena.battle.escort->getPosition(), kCorner};
    if (GetParam()) std::ranges::reverse(targets);
    for (const Vec2 target : targets) arena.placeEnemyBullet(target, arena.battle.hero.getHp());
    arena.step();
    // The two sides must differ, so exactly one of them has fallen. Both or neither fails.
    EXPECT_NE(arena.game.getOutcome() == Outcome::EscortLost, !arena.game.isHeroAlive());
}

/// The parameter is the visible height.
class EscortClimb : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Heights, EscortClimb, testing::Values(720.0f, 800.0f, 1067.0f));

TEST_P(EscortClimb, StartsHalfAScreenBelowTheBottomEdge) {
    const float height = GetParam();
    Arena arena({.escortHp = 1000, .height = height});
    const FreightPlane& escort = *arena.battle.escort;
    // It climbs 650 and then circles below the end of its climb.
    float highest = escort.getPosition().y;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        arena.step();
        highest = std::max(highest, escort.getPosition().y);
        // The circle stays within 50 of x = 200, with half a unit to spare.
        ASSERT_NEAR(escort.getPosition().x, 200, 50.5f);
    }
    // A start at -height / 2 and a climb of 650 give a top of 250 for a height of 800, and 290 for
    // 720.
    EXPECT_NEAR(highest, 650 - height / 2, 0.5f);
}

TEST(Escort, ItIsRammedButIsSafeWhileTheFighterIsDead) {
    Arena arena({.escortHp = 1000});
    FreightPlane& escort = *arena.battle.escort;
    arena.battle.hero.setPosition(kCorner);
    // With no bullets of ours left in the air, the death of the rammer and the missing score come
    // from the ramming alone.
    arena.battle.ourBullets.clearAllBullet();
    const Ref<Enemy> rammer = arena.placeEnemy(escort.getPosition() + Vec2(0, 100), escort.getDamage());
    arena.step();
    EXPECT_EQ(rammer->getHp(), 0);
    EXPECT_EQ(escort.getCurrHP(), 1000 - Spawn::kRamDamage);
    EXPECT_EQ(arena.battle.hud.getScore(), 0);

    arena.killHero();
    // This would destroy the escort, but it keeps the 850 left after the ramming while the fighter
    // is dead.
    arena.placeEnemyBullet(escort.getPosition(), 1000);
    arena.waitFor<UIResurrectionLayer>();
    EXPECT_EQ(escort.getCurrHP(), 1000 - Spawn::kRamDamage);
}

}  // namespace tests
