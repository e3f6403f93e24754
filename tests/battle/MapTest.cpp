/*
 * Checks how the battle's backdrop scrolls, shakes and changes. The first test drives a bare map
 * through its own Update, while the shake and the map change run inside a whole arena that is
 * stepped frame by frame. Coverage is judged by comparing world bounds with the screen. The last
 * test leaves the scene while a map change is still loading, and so watches the map through a weak
 * reference.
 */
#include "Arena.h"
#include "data/DataCenter.h"
#include "engine/core/Tasks.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "logic/MapLayer.h"
#include "logic/ReadyMapLayer.h"
#include "tests/player/Autopilot.h"

namespace tests {
using namespace zorvanta;

namespace {

/// The backdrop's pictures, the newest last.
const std::vector<Ref<Node>>& picturesOf(const ScrollingMap& map) {
    // The map's first child holds the pictures; the planes that scroll are its later children.
    // While one map fades into the next there are two pictures, and back() is the incoming one.
    return map.getChildren().front()->getChildren();
}

}  // namespace

TEST(Map, ThePlanesCoverTheTallestScreenAsTheyScrollAndWrap) {
    Player player(veteran(), {.height = 1067});
    player.run(Scene::create());
    ReadyMapLayer& map = *player.add(ReadyMapLayer::create());
    const auto& planes = map.getChildren();
    ASSERT_EQ(planes.size(), 5u);

    // Taken before the first update: the front plane's y must fall by 80 in one second.
    const float frontStart = planes[3]->getPosition().y;
    map.Update(1);
    EXPECT_NEAR(frontStart - planes[3]->getPosition().y, 80, 0.01f);
    for (int second = 0; second < 300; ++second) {
        map.Update(1);
        // A scrolling layer is a pair of planes that cover the screen together, while the picture
        // has to cover it alone.
        for (const Rect& covered : {picturesOf(map).back()->worldBounds(),
                                    united(planes[1]->worldBounds(), planes[2]->worldBounds()),
                                    united(planes[3]->worldBounds(), planes[4]->worldBounds())}) {
            ASSERT_TRUE(covered.y <= 0 && covered.maxY() >= 1067) << "after " << second << " s";
        }
    }
}

class MapAtHeight : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Phones, MapAtHeight, testing::Values(720.0f, 1067.0f));

// The picture reaches a little beyond every edge, so that a shake never uncovers the bare stage under it.
TEST_P(MapAtHeight, ThePictureCoversTheScreenThroughAShakeThatMovesItAlone) {
    Arena arena({.height = GetParam()});
    MapLayer& map = *arena.battle.part<MapLayer>();
    const Node& picture = *picturesOf(map).back();
    // Two opposite corners are enough, because the bounds are upright rectangles.
    const auto covers = [](const Rect& outer, const Rect& inner) {
        return outer.contains({inner.x, inner.y}) && outer.contains({inner.maxX(), inner.maxY()});
    };
    const Rect rest = picture.worldBounds();
    EXPECT_TRUE(covers(rest, visibleRect()));

    const Node& front = *map.getChildren().back();
    map.shakeAction();
    Vec2 farthest;
    for (int frame = 0; frame < 10; ++frame) {
        // The front plane may go on scrolling down during the shake, so just its x can tell
        // whether it was shaken too.
        const Vec2 frontBefore = front.worldBounds().origin();
        arena.step();
        const Vec2 offset = picture.worldBounds().origin() - rest.origin();
        EXPECT_LE(std::abs(offset.x), 5);
        EXPECT_LE(std::abs(offset.y), 2);
        // Without the largest offset, a shake that moved nothing would pass the limits of 5 and 2
        // units.
        farthest = {std::max(farthest.x, std::abs(offset.x)), std::max(farthest.y, std::abs(offset.y))};
        EXPECT_TRUE(covers(picture.worldBounds(), visibleRect())) << "frame " << frame;
        EXPECT_EQ(front.worldBounds().origin().x, frontBefore.x);
    }
    EXPECT_GT(farthest.x, 0) << "the picture was not shaken";
    arena.wait(0.2f);
    EXPECT_EQ(picture.worldBounds().origin(), rest.origin());
}

TEST(Map, AnEndlessRunFadesToTheNextMapThoughItIsShaken) {
    Arena arena({.mode = GameMode::Endless, .waves = {{.hp = 20}}});
    MapLayer& map = *arena.battle.part<MapLayer>();
    Autopilot pilot(arena);
    // One wave is listed, yet three kills' worth of score is made before the second picture
    // appears.
    EXPECT_EQ(pilot.playUntil([&] { return picturesOf(map).size() == 2; }, 60).score, 3 * Spawn::kScore);
    EXPECT_FALSE(arena.game.changingMap());
    const Ref<Node> picture = picturesOf(map).back();

    map.shakeAction();
    // The sky stays empty for about two seconds: no enemy at 1.9 s, some at 2.1 s.
    arena.wait(1.9f);
    EXPECT_TRUE(arena.battle.enemies.getCurrEnemys().empty());
    arena.wait(0.2f);
    EXPECT_FALSE(arena.battle.enemies.getCurrEnemys().empty());
    arena.screenshot("battle/map-change");

    // The fade runs on through a pause. After 4 s the new picture is opaque and the old one has
    // been removed, although the shake began in the middle of the fade.
    arena.game.pauseGame();
    arena.wait(4);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picturesOf(map).size(), 1u);
    EXPECT_EQ(map.getChildren().size(), 5u);
}

TEST(Map, LoadsThatEndAfterTheBattleWasLeftDoNothing) {
    Player player;
    // Leaves the scene after 0, 1, 2 and 3 frames, to cut the loading off at different points.
    for (int frames = 1; frames <= 4; ++frames) {
        player.run(Scene::holding(MapLayer::create()));
        const Weak<MapLayer> map = player.find<MapLayer>();
        DataCenter::getInstance()->getLevelLoadAniDatas() = {"flights/boss2.ExportJson",
                                                             "flights/boss3.ExportJson"};
        map->startChangeMap(4, [] { ADD_FAILURE(); });
        player.step(frames - 1);
        player.run(Scene::create());
        EXPECT_FALSE(map);
        // Gives loads that are still under way the time to end; if one then ran the callback, the
        // test would fail.
        player.wait(3);
    }
}

}  // namespace tests
