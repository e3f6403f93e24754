/*
 * Loads small armature files from a scratch folder and checks what comes of them: geometry, drawn
 * colours, movement events and errors. The fixture writes the sprite and the plane file and points
 * the resource root at them before a test body runs; addPlane() then loads and places the plane.
 * Loading goes through the shared ArmatureDataManager, which also remembers the files that failed.
 */
#include "engine/armature/Armature.h"

#include <gmock/gmock.h>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Paths.h"
#include "tests/support/ReadWatch.h"
#include "tests/support/Stage.h"

namespace tests {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The trailing commas have to be accepted, and the clip's x of 999 must lose to the movement's own
// x track.
constexpr std::string_view kPlane = R"({
  "bones": [
    {"name": "wing", "sprite": "block.png", "at": [30, 0], "mirror": true, "color": "#00ffff",
     "colliders": [[[0, 0], [10, 0], [0, 10]]]},
    {"name": "hull", "sprite": "block.png", "rotation": 90, "children": [{"name": "pos1", "at": [40, 0]}]},
    {"name": "glow", "sprite": "block.png", "at": [0, 90], "blend": "add"},
  ],
  "clips": {"spread": {"wing": {"x": [0, 999], "y": [[0.5, 0], [1, 50, "step"]]}}},
  "movements": [
    {"name": "open", "duration": 1, "with": ["spread"], "tracks": {"wing": {"x": [0, 100]}}},
    {"name": "idle", "duration": 0.5, "loop": true},
  ],
})";

struct Armatures : testing::Test {
    Armatures() {
        Image block(40, 40);
        std::ranges::fill(block.pixels(), kWhite);
        block.savePng(folder.path() / "block.png");
        folder.write("plane.ExportJson", kPlane);
        setResourceRoot(folder.path());
    }

    Armature* addPlane() {
        manager.load("plane.ExportJson");
        Armature* plane = stage.add(Armature::create("plane"));
        plane->setPosition({240, 400});
        return plane;
    }

    Stage stage;
    ScratchDirectory folder;
    ArmatureDataManager& manager = ArmatureDataManager::instance();
};

TEST_F(Armatures, GeometryIsRightBeforeAnythingPlays) {
    const Armature* plane = addPlane();
    // 80 by 20 is twice the farthest reach of the colliders, 40 across and 10 up; the sprites
    // reach farther.
    EXPECT_NEAR(plane->getContentSize().width, 80, 0.01);
    EXPECT_NEAR(plane->getContentSize().height, 20, 0.01);
    EXPECT_THAT(plane->colliders(),
                ElementsAre(Outline{{30, 0}, {40, 0}, {30, 10}}, Outline{{-30, 0}, {-40, 0}, {-30, 10}}));
    // The hull's turn of 90 degrees is clockwise and takes {40, 0} to {0, -40}.
    const Vec2 gun = std::ranges::find(plane->bones(), "pos1", &Bone::name)->restOrigin();
    EXPECT_LT(length(gun - Vec2(0, -40)), 0.01);
}

TEST_F(Armatures, TwinsMoveAsMirrorImagesAndTheTintReachesThem) {
    constexpr Color kGreen{0, 255, 0};
    Armature* plane = addPlane();
    // Yellow times the wing's cyan leaves green, the colour looked for on both sides.
    plane->setColor({255, 255, 0});
    plane->play("open");
    // At 0.75 seconds x has gone 75 of 100, which puts the wing at 240 + 30 + 75 = 345 and its
    // twin at 135. The step key holds y at 0 until the end, when it jumps to 50.
    stage.step(45);
    EXPECT_EQ(stage.colorAt({345, 400}), kGreen);
    EXPECT_EQ(stage.colorAt({135, 400}), kGreen);
    stage.wait(1);
    EXPECT_EQ(stage.colorAt({110, 450}), kGreen);
    plane->pauseAtFrame(0);
    EXPECT_EQ(stage.colorAt({210, 400}), kGreen);
}

TEST_F(Armatures, AFileMayWeakenTheTint) {
    folder.write("plane.ExportJson", R"({"tintStrength": 0.2, "bones": [{"sprite": "block.png"}]})");
    addPlane()->setColor({255, 0, 0});
    // At a strength of 0.2 the tint takes a fifth off green and blue: 255 * 0.8 = 204.
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{255, 204, 204}));
}

TEST_F(Armatures, EventsFollowSpeedPauseAndLoopSetting) {
    using enum MovementEvent;
    Armature* plane = addPlane();
    std::vector<MovementEvent> events;
    plane->setMovementHandler([&](Armature& self, MovementEvent event, const std::string& movement) {
        events.push_back(event);
        if (event == Complete) movement == "open" ? self.play("idle") : self.removeFromParent();
    });
    // At double speed the one-second movement lasts 30 frames, so frame 29 is the last before its
    // end. The wait while paused must not count.
    plane->setSpeed(2);
    plane->playIndex(0);
    stage.step(29);
    plane->pause();
    stage.wait(1);
    plane->resume();
    EXPECT_THAT(events, ElementsAre(Start));

    // One frame ends the first movement, whose handler starts the loop; the loop takes 15 frames a
    // round. Played once, it ends in Complete, and the plane is removed from within its own
    // handler.
    stage.step(1 + 2 * 15);
    plane->play("idle", Loop::Once);
    stage.wait(1);
    EXPECT_THAT(events, ElementsAre(Start, Complete, Start, LoopComplete, LoopComplete, Start, Complete));
}

TEST_F(Armatures, BackgroundLoadsCompleteOnceEach) {
    const LogWatch log;
    int completions = 0;
    for (const char* file : {"plane.ExportJson", "plane.ExportJson", "missing.ExportJson"}) {
        manager.loadInBackground(file, [&] { ++completions; });
    }
    stage.step(5);
    EXPECT_TRUE(manager.find("plane"));
    manager.loadInBackground("plane.ExportJson", [&] { ++completions; });
    stage.step(5);
    // Two requests for one file, one for a missing file and one for a file already loaded: each
    // reports back once, and only the missing one logs an error.
    EXPECT_EQ(completions, 4);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("missing.ExportJson")));
}

TEST_F(Armatures, AMalformedFileGivesOneErrorThatNamesIt) {
    // The cases that start with this add one flaw each: no duration, an unknown clip, a track for
    // a bone that is not there, no keys, keys out of order.
    const std::string moving = R"({"bones": [{"name": "a"}], "movements": [{"name": "m", )";
    int cases = 0;
    for (const std::string& text : {
             std::string(kPlane.substr(0, 200)),
             std::string(100000, '['),
             std::string(R"([1, 2])"),
             std::string(R"({"bones": [{"at": "here"}]})"),
             std::string(R"({"bones": [{"ring": 999, "children": [{"ring": 999}]}]})"),
             moving + R"("duration": 0}]})",
             moving + R"("duration": 1, "with": ["nothing"]}]})",
             moving + R"("duration": 1, "tracks": {"b": {"x": 1}}}]})",
             moving + R"("duration": 1, "tracks": {"a": {"x": []}}}]})",
             moving + R"("duration": 1, "tracks": {"a": {"x": [[1, 0], [0, 1]]}}}]})",
         }) {
        const LogWatch log;
        // A file that fails is not read again, so each case has one of its own.
        const std::string name = "bad" + std::to_string(++cases);
        folder.write(name + ".ExportJson", text);
        manager.load(name + ".ExportJson");
        EXPECT_FALSE(manager.find(name));
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(name + ".ExportJson"))) << text.substr(0, 200);
    }
}

TEST_F(Armatures, AFileThatCannotBeReadIsReadAndReportedOnceForTheRun) {
    folder.write("cut.ExportJson", kPlane.substr(0, 200));
    const LogWatch log;
    const ReadWatch reads;
    int completions = 0;
    for (int round = 0; round < 2; ++round) {
        manager.loadInBackground("cut.ExportJson", [&] { ++completions; });
        stage.step();
        manager.load("cut.ExportJson");
        // Clearing out unused data must not forget the failure, or the second round would read the
        // file again.
        manager.removeUnused();
    }
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(manager.find("cut"));
    EXPECT_EQ(reads.timesLookedFor("cut.ExportJson"), 1);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cut.ExportJson")));
}

}  // namespace
}  // namespace tests
