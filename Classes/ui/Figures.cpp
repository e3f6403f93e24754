#include "ui/Figures.h"

#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

Armature* addFigure(Node& parent, const std::string& name, Vec2 position, int zOrder) {
    Armature* figure = parent.addChild(ArmatureHelper::createArmature(folder::kAnimates, name), zOrder);
    if (!figure) return nullptr;
    figure->setPosition(position);
    figure->playIndex(0);
    return figure;
}

Armature* addCenteredFigure(Node& parent, const std::string& name, int zOrder) {
    return addFigure(parent, name, parent.getContentSize().center(), zOrder);
}

}  // namespace zorvanta
