/*
 * Checks that effects are reused once they have ended, and that overlapping missile warnings each
 * keep their own time.
 */
#include "Arena.h"
#include "logic/EffectManager.h"
#include "logic/EffectNames.h"

namespace tests {
using namespace zorvanta;

TEST(Effects, ThereAreOnlyAsManyOfAKindAsEverShowedAtOnce) {
    Player player;
    player.run(Scene::create());
    EffectManager& effects = *player.add(EffectManager::create());
    for (const char* name : effect::kAll) {
        SCOPED_TRACE(name);
        const std::size_t before = effects.getChildren().size();
        // The second round shows its pair at another place, yet the manager ends up with two more
        // children, not four, so the first pair was reused.
        for (const Vec2 place : {kCorner, kPerch}) {
            for (int i = 0; i < 2; ++i) effects.playBombEffect(name, place);
            const std::vector<Armature*> showing = player.findAll<Armature>();
            ASSERT_EQ(showing.size(), 2u);
            EXPECT_EQ(showing.front()->getPosition(), place);
            player.waitUntilGone<Armature>();
        }
        EXPECT_EQ(effects.getChildren().size(), before + 2);
    }
}

TEST(Effects, EachMissileIsLaunchedWhenItsOwnWarningEnds) {
    Arena arena;
    std::vector<int> waits;
    for (int missile = 0; missile < 3; ++missile) {
        // The frame number is captured by value for each warning, so every callback measures its
        // own wait.
        arena.game.showBombWarning(100,
                                   [&, warned = arena.frame()] { waits.push_back(arena.frame() - warned); });
        arena.step(5);
    }
    arena.expect([&] { return waits.size() == 3; }, "three launches");
    // The warnings start 0, 5 and 10 frames in, so a wait above 15 means that all three were open
    // together.
    EXPECT_GT(waits.front(), 15) << "the warnings overlap";
    EXPECT_EQ(waits, std::vector(3, waits.front()));
}

}  // namespace tests
