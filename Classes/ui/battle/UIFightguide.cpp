/*
 * Adds moving pictures to a lesson page: a shade that turns 10 degrees a second without end, and a
 * parked fighter with a marker attached to it. If the fighter cannot be made, the lesson opens
 * without it.
 */
#include "ui/battle/UIFightguide.h"

#include "engine/actions/Actions.h"
#include "ui/Figures.h"

namespace zorvanta {
namespace {

constexpr char kFirstFighter[] = "zhuzhanji1";
constexpr char kCoreMarker[] = "yuandian";
constexpr float kDialDegreesPerSecond = 10;

}  // namespace

bool UIFightguide::init() {
    if (!LessonDialog::init("Fightguide", GuideMark::FightGuidePassed)) return false;
    find("Image_shade")->runAction(act::forever(act::rotateBy(1, kDialDegreesPerSecond)));

    Widget* stand = find("Image_Plane");
    if (Armature* fighter = addParkedFighter(*stand, kFirstFighter, stand->getContentSize().center())) {
        addFigure(*fighter, kCoreMarker, Vec2(0));
    }
    return true;
}

}  // namespace zorvanta
