#include "ui/battle/UIFightguide.h"

#include "engine/actions/Actions.h"
#include "ui/Figures.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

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
    if (Armature* fighter =
            stand->addChild(ArmatureHelper::createArmature(folder::kFlights, kFirstFighter))) {
        fighter->setPosition(stand->getContentSize().center());
        fighter->play(movement::kTransform);
        fighter->pauseAtFrame(0);
        addFigure(*fighter, kCoreMarker, Vec2(0));
    }
    return true;
}

}  // namespace zorvanta
