#include "ui/battle/GuideSteps.h"

#include <algorithm>

#include "engine/scene/Screen.h"

namespace zorvanta {
namespace {

// The points of the screen that holes are measured from, in fractions of its size. The layout under each hole
// anchors its control the same way.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

constexpr float kTalkLeft = -210;
/// Light round the control, so that the frame drawn about it does not cover its rim.
constexpr float kLitPadding = 2;

struct Script {
    GuideMark place;
    Vec2 from;
    Vec2 holeCenter;
    Size holeSize;
    /// The control under the hole, with what it carries, from the hole's centre. The step lights all of it,
    /// while touches go through only in the hole.
    Rect control;
    float talkHeight;  ///< Above the middle of the screen.
    std::string_view tip;
    GuideStep::Ending ending = GuideStep::Ending::Control;
};

constexpr Rect centred(float width, float height) {
    return {-width / 2, -height / 2, width, height};
}

using enum GuideMark;

// clang-format off
constexpr Script kSteps[] = {
    {MainMenuStart, kMiddle, {0, 84}, {172, 70}, centred(252, 78), 150,
     "Hey! Finally you come, the enemy is savage, go fight!"},
    {ReadyGo, kBottom, {0, 50}, {135, 66}, centred(200, 68), 150,
     "We're running out of time, get into the battle quickly."},
    {LevelStart, kBottom, {0, 47}, {126, 56}, centred(200, 68), 150, ""},
    {FightReady, kBottom, {0, 47}, {126, 56}, {}, 150, "Ready? Let's go!", GuideStep::Ending::Timer},
    {UseGuard, kBottomLeft, {43, 41}, {64, 64}, centred(80, 68), 150,
     "Use the Shield, it can help you resist enemies' bullets."},
    {UseNuke, kBottomLeft, {43, 139}, {64, 64}, centred(80, 68), 150,
     "N-bomb will kill enemies more effeciently and turn bullets into crystal."},
    // The button, and the mark at its corner that says an upgrade can be paid for.
    {WinUpgrade, kBottom, {0, 138}, {142, 52}, {-71, -26, 159, 67}, 250,
     "Be patient, the following enemies are more savage, you need to use the fighter jet's full ablility."},
    // The button, and its price below.
    {UpgradePlane, kBottom, {0, 52}, {142, 52}, {-80, -45, 160, 71}, 0,
     "Fighter jet must be enhaced consistently, let us start with the main figher."},
    {UpgradeDone, kBottomLeft, {33, 33}, {66, 66}, {}, 0, ""},
    {WinContinue, kBottom, {0, 242}, {176, 76}, {}, 0, ""},
    {ReadyWingman, kBottomRight, {-80, 116}, {115, 64}, centred(156, 58), 150,
     "The main figher needs more advanced equipment to kill enemies more effeciently."},
    // The button, and the price on its tag below.
    {WingmanUnlock, kTop, {91, -228}, {112, 36}, {-60.5f, -30, 138.5f, 45.5f}, 250,
     "Wingman is a absolutely necessary, put on now."},
    {WingmanClose, kTop, {187, -180}, {48, 48}, centred(53, 48), 300, ""},
    {WeaponTip, kMiddle, {91, 202}, {112, 36}, {}, 150,
     "The plane becomes gorgeous, let's stop here first!  Secondary weapons are impressive, have a try!",
     GuideStep::Ending::AnyTap},
};
// clang-format on

/// For the marks that only record progress.
constexpr Script kNoStep{NotStarted, kMiddle, {0, 84}, {172, 70}, {}, 150, ""};

Rect moved(const Rect& r, Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

}  // namespace

GuideStep calculatePositions(GuideMark place) {
    const auto* found = std::ranges::find(kSteps, place, &Script::place);
    const Script& script = found != std::end(kSteps) ? *found : kNoStep;
    const Vec2 center = script.from * visibleSize().toVec2() + script.holeCenter;
    const Rect hole = Rect::around(center, script.holeSize);
    return {.hole = hole,
            .lit = grown(united(hole, moved(script.control, center)), kLitPadding),
            .talkPosition = visibleCenter() + Vec2(kTalkLeft, script.talkHeight),
            .tip = script.tip,
            .ending = script.ending};
}

}  // namespace zorvanta
