/*
 * Checks every .ExportJson armature for a unique name and at least one movement, then holds planes
 * and effects to fixed sets of movements. Enemy colliders get a geometric check built on signed
 * distances: depthsBehindEdges measures them, isConvex and hasEdgeThatShutsOut read them, and
 * expectSoundColliders applies both to one plane.
 */
#include <filesystem>
#include <set>

#include "logic/EffectNames.h"
#include "tests/content/Content.h"
#include "utils/ResourceNames.h"

namespace tests {
namespace {
using enum Ending;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How far each of `points` lies inside each edge of the outline, whichever way round it goes.
std::vector<std::vector<float>> depthsBehindEdges(const Outline& outline, const Outline& points) {
    // The sum is twice the signed area. Only its sign is used, to flip the distances so that
    // inside is positive for either direction.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += cross(outline[i], outline[(i + 1) % outline.size()]);

    std::vector<std::vector<float>> depths(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Unit length makes the cross product a distance in units: for the edge from (0, 0) to (4,
        // 0) and the point (1, 3) it is 3. Unscaled it would be 12, and kTouching would mean less
        // on longer edges.
        const Vec2 edge = normalized(outline[(i + 1) % outline.size()] - outline[i]);
        for (const Vec2 point : points)
            depths[i].push_back(cross(edge, point - outline[i]) * (area < 0 ? -1 : 1));
    }
    return depths;
}

// Slack in units, so that rounding or a shared border counts neither as a dent nor as an overlap.
constexpr float kTouching = 0.05f;

bool isConvex(const Outline& outline) {
    return std::ranges::all_of(depthsBehindEdges(outline, outline),
                               [](const auto& depths) { return std::ranges::min(depths) > -kTouching; });
}

bool hasEdgeThatShutsOut(const Outline& outline, const Outline& other) {
    return std::ranges::any_of(depthsBehindEdges(outline, other),
                               [](const auto& depths) { return std::ranges::max(depths) < kTouching; });
}

void expectSoundColliders(const std::vector<Outline>& colliders) {
    EXPECT_FALSE(colliders.empty());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // The size check comes first and leaves the function, since min and max over an empty
        // outline are undefined.
        ASSERT_THAT(colliders[i].size(), testing::AllOf(testing::Ge(3), testing::Le(8))) << "collider " << i;
        EXPECT_TRUE(isConvex(colliders[i])) << "collider " << i;
        for (std::size_t j = 0; j < i; ++j) {
            // Two convex shapes that are apart can be separated along an edge of one of them, but
            // perhaps not of the other, so both orders are tried.
            EXPECT_TRUE(hasEdgeThatShutsOut(colliders[i], colliders[j]) ||
                        hasEdgeThatShutsOut(colliders[j], colliders[i]))
                << "a bullet would count twice where colliders " << j << " and " << i << " overlap";
        }
    }
}

TEST_F(Content, EveryArmatureLoadsUnderANameOfItsOwn) {
    std::set<std::string> names;
    for (const std::filesystem::path file : filesIn("", ".ExportJson")) {
        // The fixture finds an armature by its stem alone, so one stem in two folders would be
        // ambiguous.
        EXPECT_TRUE(names.insert(file.stem()).second) << file;
        EXPECT_FALSE(armature(file.parent_path(), file.stem()).movements.empty()) << file;
    }
}

TEST_F(Content, FightersAndWingmenTransformAndComeBack) {
    std::vector<std::string> planes;
    for (const auto& [key, hero] : data.getHeroDatas()) planes.push_back(hero.aniName);
    for (const auto& [key, wingman] : data.getWingmanDatas()) planes.push_back(wingman.aniName);

    for (const std::string& name : planes) {
        const ArmatureData& plane = armature(folder::kFlights, name);
        expectMovement(plane, movement::kNormal, Loops);
        for (const char* each : {movement::kTransform, movement::kRage, movement::kTransformed}) {
            expectMovement(plane, each, Ends);
        }
    }
}

TEST_F(Content, EnemiesHaveTheMovementsOfTheirTypeAndSoundColliders) {
    for (const std::string& name : enemyLooks()) {
        SCOPED_TRACE(name);
        const ArmatureData& enemy = armature(folder::kFlights, name);
        const std::size_t movements = enemy.movements.size();
        EXPECT_LE(movements, 3);
        // One movement means only the normal one, two mean the transform pair without it, and
        // three mean all. An armature with none fails both branches.
        if (movements != 2) expectMovement(enemy, movement::kNormal, Loops);
        if (movements != 1) {
            expectMovement(enemy, movement::kTransform, Ends);
            expectMovement(enemy, movement::kTransformed, Loops);
        }
        expectSoundColliders(enemy.colliders);
    }
}

// The hit flash multiplies the pictures by red. Under steady fire a plane of full strength turns into a red
// silhouette a dozen times a second, which on a large one hides what is shooting.
TEST_F(Content, LargePlanesFlushUnderFireInsteadOfTurningRed) {
    constexpr float kLargeArea = 100 * 100;
    constexpr float kFlush = 0.5f;
    std::set<std::string> names = enemyLooks();
    names.insert("keji");  // the escort's freighter, which enemies fire at too
    for (const std::string& name : names) {
        const ArmatureData& plane = armature(folder::kFlights, name);
        // Area decides, not either side: 80 by 125 units is just large enough.
        if (plane.restSize.width * plane.restSize.height >= kLargeArea) {
            EXPECT_LE(plane.tintStrength, kFlush)
                << name << " is " << plane.restSize.width << " by " << plane.restSize.height << " units";
        }
    }
}

TEST_F(Content, EffectsWarningsChargesAndTheCountdownEnd) {
    for (const char* name : effect::kAll) expectEffect(name);
    for (const char* name : {"jiguangqiandonghua", "jiguangqiandonghuada", "daojishi"}) expectEffect(name);
}

}  // namespace
}  // namespace tests
