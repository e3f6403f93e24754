/*
 * Runs particle systems on a test stage and judges them by the colours of drawn pixels and by the
 * number of live particles. A test names the fields it cares about; the fixture adds the rest,
 * writes a picture and a property list into the scratch folder, and places the system loaded from
 * them. The tests then step the stage, so positions and counts follow from the frames that were
 * run.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/render/Pictures.h"

namespace tests {
namespace {
using namespace engine;

class Particles : public WithPictures {
protected:
    /// White squares, 8 units wide, that live for half a second unless the fields say otherwise.
    ParticleSystem* start(const std::map<std::string, std::string>& fields, Vec2 position) {
        Image dot(4, 4);
        std::ranges::fill(dot.pixels(), kWhite);
        dot.savePng(files.path() / "dot.png");

        auto all = fields;
        // insert() leaves a key alone that is already there, so the test's own fields win over
        // these defaults.
        all.insert({{"image", "dot.png"}, {"life", "0.5"}, {"startSize", "8"}, {"colors", "#ffffff"}});
        std::string entries;
        for (const auto& [key, value] : all)
            entries.append("<key>").append(key).append("</key><string>").append(value).append("</string>");
        const std::string file = testing::UnitTest::GetInstance()->current_test_info()->name();
        files.write(file, propertyList(entries));
        return place(ParticleSystem::create(file), position);
    }
};

TEST_F(Particles, AFastEmitterLeavesAnUnbrokenTrailButARestartLeavesNone) {
    ParticleSystem* trail = start({{"rate", "600"}}, {100, 100});
    stage.step();
    trail->setPosition({100, 160});
    stage.step();
    // The emitter jumps 60 units in one step. Samples lie 7 apart, at 100, 107 and on to 156, so
    // squares at the two ends alone would leave most of them black.
    for (int y = 100; y < 160; y += 7) EXPECT_THAT(stage.colorAt({100, y}), Looks(kWhite)) << y;

    trail->restart();
    trail->setPosition({100, 400});
    stage.step();
    // The old trail at 130 has to be gone, and the jump from 160 to 400 must not be filled in at
    // 280.
    EXPECT_THAT(stage.colorAt({100, 130}), Looks(kBlack));
    EXPECT_THAT(stage.colorAt({100, 280}), Looks(kBlack));
    EXPECT_THAT(stage.colorAt({100, 400}), Looks(kWhite));
}

TEST_F(Particles, LeaveAsTheEmitterPointsAndChangeColourAndSize) {
    start({{"burst", "1"},
           {"angle", "180"},
           {"speed", "400"},
           {"endSize", "72"},
           {"colors", "#ff0000 #0000ff"}},
          {300, 100})
        ->setRotation(90);
    stage.step();
    stage.wait(0.25f);
    // After 0.25 of its 0.5 seconds the particle has flown 400 * 0.25 = 100 units, to (200, 100).
    // Halfway from 8 to 72 it is 40 wide and reaches 20 units up, so 118 is inside and 122
    // outside.
    EXPECT_THAT(stage.colorAt({200, 118}), Looks(Color{128, 0, 128}));
    EXPECT_THAT(stage.colorAt({200, 122}), Looks(kBlack));
}

TEST_F(Particles, KeepTheirRateAndLiveOutTheirTimeAfterAStop) {
    ParticleSystem* system = start({{"rate", "100"}}, {100, 100});
    stage.wait(2);
    // 100 a second, each living 0.5 seconds, keeps 100 * 0.5 = 50 alive. A quarter of a second
    // after the stop the older half has died.
    EXPECT_NEAR(system->particleCount(), 50, 1);
    system->stop();
    stage.wait(0.25f);
    EXPECT_NEAR(system->particleCount(), 25, 1);
    stage.wait(1);
    EXPECT_EQ(system->particleCount(), 0);

    system->restart();
    stage.wait(0.1f);
    EXPECT_NEAR(system->particleCount(), 10, 1);
}

TEST_F(Particles, ATimedSystemDiesOutAndLeavesTheGamesChanceAlone) {
    // The same seed gives the same number again only if nothing draws from the shared generator in
    // between.
    seedRandom(7);
    const int expected = nextRandom();
    seedRandom(7);

    const Weak<ParticleSystem> sparks =
        start({{"rate", "60"}, {"duration", "0.2"}, {"speed", "50 50"}}, {0, 0});
    // The last particles start at 0.2 seconds and live for 0.5, so some remain at 0.6 and none at
    // 0.8.
    stage.wait(0.6f);
    EXPECT_GT(sparks->particleCount(), 0);
    stage.wait(0.2f);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_EQ(nextRandom(), expected);
}

}  // namespace
}  // namespace tests
