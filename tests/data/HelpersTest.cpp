/*
 * Pins down edge cases of the small helpers: list parsing, angles, the margin around the screen,
 * dialog actions, shaking and armature lookups. The animated cases run on a tests::Stage, whose
 * time the test moves on itself, so an effect can be looked at while it runs and after it ends.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/armature/Armature.h"
#include "tests/game-support/Sandbox.h"
#include "tests/support/Stage.h"
#include "utils/ArmatureHelper.h"
#include "utils/GameHelper.h"
#include "utils/Shake.h"
#include "utils/StringHelper.h"

namespace {
using namespace zorvanta;
using testing::ElementsAre;
using testing::Pair;

template <class Target>
Target split(std::string_view text, Target target = {}) {
    // The target can come in filled, which lets a case show what split leaves untouched.
    StringHelper::split(target, text, ':');
    return target;
}

TEST(ListSyntax, KeepsEmptyTokensButNotATrailingOne) {
    using Texts = std::vector<std::string>;
    EXPECT_THAT(split<Texts>(":a::b:"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split<Texts>("", {"kept"}), ElementsAre("kept"));
}

TEST(ListSyntax, ReadsLeadingDecimalDigits) {
    // Reading stops at the first character that is not a digit, so 0x10 gives 0. A leading zero
    // does not mean octal, and a number too large becomes INT_MAX.
    EXPECT_THAT(split<std::vector<int>>(" -7px:x:0x10:010:99999999999999999999"),
                ElementsAre(-7, 0, 0, 10, INT_MAX));
    // Floats are read as whole thousandths: 1500.9 stops at the point, and 1500 / 1000 is 1.5.
    EXPECT_THAT(split<std::vector<float>>("1500:1500.9"), ElementsAre(1.5f, 1.5f));
}

TEST(ListSyntax, APairKeepsThePartThatIsLeftOut) {
    // Of three parts the last two count. A lone part goes to y, and "5:" sets only x, but an empty
    // part before the colon is read as 0, not kept.
    const std::pair<const char*, Vec2> cases[] = {
        {"3:4", {3, 4}}, {"1:2:3", {2, 3}}, {"5", {9, 5}},           {"5:", {5, 9}},
        {":5", {0, 5}},  {"", {9, 9}},      {"10.5:20.5", {10, 20}},
    };
    for (const auto& [text, point] : cases) EXPECT_EQ(split<Vec2>(text, {9, 9}), point) << text;
    EXPECT_EQ(split<PairInt>("3:4"), PairInt(3, 4));
}

TEST(GameHelper, AnglesRunCounterClockwiseInWholeDegrees) {
    // The last case lies about 0.57 degrees below the x axis, so it has to wrap to 359 and not
    // become 0.
    const std::pair<Vec2, int> cases[] = {
        {{1, 0}, 0}, {{0, 5}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{100, -1}, 359}};
    for (const auto& [direction, degrees] : cases) EXPECT_EQ(GameHelper::vectorToDegree(direction), degrees);
    // 4 is more than pi, so an angle left in the range of atan2 would come back as about -2.28.
    EXPECT_NEAR(GameHelper::vectorToRadians(GameHelper::radiansToVector(4)), 4, 1e-5);
}

TEST(GameHelper, TheGameEnds200UnitsBeyondTheScreen) {
    const tests::Stage stage(720);
    // A point exactly 200 units out already counts as outside.
    for (const Vec2 point : {Vec2(-200, 400), {680, 400}, {240, -200}, {240, 920}}) {
        EXPECT_TRUE(GameHelper::isOutOfGame(point));
    }
    for (const Vec2 point : {Vec2(-199.9f, -199.9f), {679.9f, 919.9f}})
        EXPECT_FALSE(GameHelper::isOutOfGame(point));
}

TEST(GameHelper, ADialogPopsInFromNothingAndIsGoneAfterPoppingOut) {
    tests::Stage stage;
    // The weak reference empties once the node is destroyed, which is how the end of the pop-out
    // is seen.
    const Weak<Node> dialog = stage.add(Node::create());
    GameHelper::popShowAction(dialog.get());
    EXPECT_LT(dialog->getScale().x, 0.01f);
    stage.wait(0.55f);
    EXPECT_EQ(dialog->getScale(), Vec2(1));
    GameHelper::popHideAction(dialog.get());
    stage.wait(0.15f);
    EXPECT_FALSE(dialog);
}

TEST(Shake, JittersWithinItsStrengthAndPutsTheNodeBack) {
    tests::Stage stage;
    Node* node = stage.add(Node::create());
    const Vec2 home(100, 100);
    node->setPosition(home);
    node->runAction(Shake::create(0.18f, 6, 2));
    for (int frame = 0; frame < 10; ++frame) {
        stage.step();
        EXPECT_NE(node->getPosition(), home);
        // Strengths 6 and 2 allow 6 units to each side in x and 2 in y, hence a box twice that
        // size.
        EXPECT_TRUE(Rect::around(home, {12, 4}).contains(node->getPosition()));
    }
    stage.step(2);
    EXPECT_EQ(node->getPosition(), home);

    node->runAction(Shake::create(1, 6));
    stage.step(3);
    // Stopping halfway has to put the node back as well, not only running to the end.
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), home);
}

TEST(ArmatureHelper, FindsGunSlotsInWorldUnitsHoweverLongTheName) {
    const tests::Sandbox sandbox;
    const std::string name(80, 'x');
    sandbox.writeFile("flights/" + name + ".ExportJson", R"({
        "bones": [{"name": "hull", "at": [0, 5], "colliders": [[[0, 0], [9, 0], [0, 9]]],
                   "children": [{"name": "left_pos12", "at": [-10, 0]}]},
                  {"name": "pos", "at": [0, -20]}],
        "movements": [{"name": "zhengchang", "duration": 1}]})");
    const Ref<Armature> plane = ArmatureHelper::createArmature("flights", name);
    ASSERT_TRUE(plane);
    plane->setPosition({200, 300});
    plane->setScale(2);

    std::map<int, Vec2> slots{{3, {1, 1}}};
    ArmatureHelper::getLauncherPositions(plane, slots);
    // A name that merely contains "pos" counts, with slot 0 when no digits follow. For slot 12 the
    // offsets add up to (-10, 5), which scale 2 makes (-20, 10); the plane's own position is left
    // out.
    EXPECT_THAT(slots, ElementsAre(Pair(0, Vec2(0, -40)), Pair(3, Vec2(1, 1)), Pair(12, Vec2(-20, 10))));
    // Colliders get the bone's offset but not the scale: (9, 0) on a bone at (0, 5) gives (9, 5).
    EXPECT_THAT(ArmatureHelper::getCollisionVectors(plane), ElementsAre(testing::Contains(Vec2(9, 5))));
}

}  // namespace
