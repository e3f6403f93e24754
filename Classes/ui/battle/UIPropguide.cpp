/*
 * Fills the stands of the pick-up lesson with a still picture for the diamonds and one animated
 * figure for each entry of a table. Another pick-up needs a table entry and a widget of that name
 * in the layout.
 */
#include "ui/battle/UIPropguide.h"

#include "engine/render/Sprite.h"
#include "ui/Figures.h"

namespace zorvanta {
namespace {

constexpr char kDiamondsPicture[] = "ui/ui476.png";
constexpr float kDiamondsScale = 0.8f;

struct Exhibit {
    const char* stand;
    const char* figure;
};
constexpr Exhibit kPickUps[] = {
    {"Image_hudun", "hudundonghua2"},      // shield
    {"Image_baozou", "Sdonghua"},          // rage
    {"Image_shengming", "jiaxuedonghua"},  // repair
    {"Image_wuqi", "huolitisheng"},        // weapon power
};
constexpr float kPickUpScale = 0.6f;

}  // namespace

bool UIPropguide::init() {
    if (!LessonDialog::init("Propguide", GuideMark::PropGuidePassed)) return false;
    if (Sprite* diamonds = find("Image_shuijing")->addChild(Sprite::create(kDiamondsPicture))) {
        diamonds->setScale(kDiamondsScale);
    }
    for (const Exhibit& pickUp : kPickUps) {
        // A figure that could not be added is skipped, and the rest of the lesson still opens.
        if (Armature* figure = addFigure(*find(pickUp.stand), pickUp.figure, Vec2(0))) {
            figure->setScale(kPickUpScale);
        }
    }
    return true;
}

}  // namespace zorvanta
