/*
 * Creates animated figures, attaches them to a parent and starts them. The other helpers build on
 * addFigure, and those that return a figure give null when it could not be made, so callers have
 * to check.
 */
#include "ui/Figures.h"

#include "utils/ArmatureHelper.h"

namespace zorvanta {
namespace {

// The figure takes itself off its parent when its movement completes, so nobody has to keep track
// of it.
void armatureMovementEvent(Armature& figure, MovementEvent event, const std::string& /*movement*/) {
    if (event == MovementEvent::Complete) figure.removeFromParent();
}

}  // namespace

Armature* addFigure(Node& parent, const std::string& name, Vec2 position, int zOrder,
                    const std::string& from) {
    Armature* figure = parent.addChild(ArmatureHelper::createArmature(from, name), zOrder);
    if (!figure) return nullptr;
    figure->setPosition(position);
    figure->playIndex(0);
    return figure;
}

Armature* addCenteredFigure(Node& parent, const std::string& name, int zOrder) {
    return addFigure(parent, name, parent.getContentSize().center(), zOrder);
}

void playFigureOnce(Node& parent, const std::string& name, Vec2 position, int zOrder) {
    Armature* figure = addFigure(parent, name, position, zOrder);
    if (!figure) return;
    // addFigure has already started the movement in its default mode; it is started again to run
    // once, so that it completes and the handler can remove the figure.
    figure->playIndex(0, Loop::Once);
    figure->setMovementHandler(armatureMovementEvent);
}

Armature* addParkedFighter(Node& parent, const std::string& name, Vec2 position, int zOrder) {
    Armature* fighter = addFigure(parent, name, position, zOrder, folder::kFlights);
    if (!fighter) return nullptr;
    // The movement has to be chosen before pausing, or the fighter would freeze in the first frame
    // of movement 0.
    fighter->play(movement::kTransform);
    fighter->pauseAtFrame(0);
    return fighter;
}

}  // namespace zorvanta
