/*
 * Draws and animates one card of the reward layout. The widgets are looked up by name at each use,
 * so a RewardCard keeps only the layout and its number and can be made anew whenever one is
 * needed. fill puts the picture, caption and count for the content on the face, and turnOver then
 * swings the back away and the face in, so fill has to come first.
 */
#include "ui/battle/RewardCard.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

namespace zorvanta {
namespace {

using enum CardData::Kind;

// The cards' pictures go by number.
constexpr int kGoldIcon = 10;
constexpr int kGoldCaption = 18;
constexpr int kWonFace = 19;
constexpr int kWonGoldIcon = 23;

struct Look {
    CardData::Kind kind;
    int id;
    int icon;
    int caption;
    float captionEnd;  ///< From the face's left edge.
};
constexpr Look kGoldLook{Gold, 0, kGoldIcon, kGoldCaption, 58};
/// Every piece of equipment that a deal can offer.
constexpr Look kEquipmentLooks[] = {
    {Fighter, 3, 11, 15, 75}, {Weapon, 1, 29, 39, 70},  {Weapon, 2, 27, 37, 58},
    {Weapon, 3, 28, 38, 58},  {Weapon, 5, 8, 16, 75},   {Wingman, 1, 24, 34, 75},
    {Wingman, 2, 9, 17, 75},  {Wingman, 3, 25, 35, 80}, {Wingman, 4, 26, 36, 58},
};
constexpr float kCountGap = 5;

constexpr float kQuarterTurnTime = 0.3f;
constexpr float kLiftTime = 0.4f;
constexpr float kLiftScale = 1.12f;

std::string picture(int number) {
    return format("ui/GameUi1/fanpai%d.png", number);
}

/// Null for equipment without a look of its own, which keeps the layout's pictures rather than pass for gold.
const Look* lookOf(const CardData& content) {
    if (content.kind == Gold) return &kGoldLook;
    const auto* found = std::ranges::find_if(kEquipmentLooks, [&](const Look& look) {
        return look.kind == content.kind && look.id == content.id;
    });
    return found != std::end(kEquipmentLooks) ? found : nullptr;
}

// The three steps add up to 5 - 10 + 5 = 0, so the icon does not drift however often they repeat.
Ref<Action> bobbing() {
    return act::forever(
        act::sequence({act::moveBy(0.15f, {0, 5}), act::moveBy(0.3f, {0, -10}), act::moveBy(0.15f, {0, 5})}));
}

}  // namespace

ImageView& RewardCard::part(const char* suffix) const {
    // Index 0 has number 1, which makes its back Image_1, its face Image_1a and its caption
    // Image_1name. The layout must contain the part, since the result is dereferenced.
    return *layout_.find<ImageView>(format("Image_%d%s", number_, suffix));
}

void RewardCard::lift() const {
    back().runAction(act::elasticOut(act::scaleTo(kLiftTime, kLiftScale), kLiftTime));
}

void RewardCard::fill(const CardData& content, bool picked) const {
    Label* count = face().find<Label>("AtlasLabel_Count");
    count->setText(countText(content.count));
    if (const Look* look = lookOf(content)) {
        // The picked card gets the same icon whatever it holds, so its caption and count alone
        // tell the content.
        icon().setPicture(picture(picked ? kWonGoldIcon : look->icon));
        caption().setPicture(picture(look->caption));
        caption().setPositionX(look->captionEnd);
        // The count follows the caption, whose length varies: gold's caption is placed at 58 and
        // its count at 58 + 5 = 63.
        count->setPositionX(look->captionEnd + kCountGap);
    }

    if (picked) {
        face().setPicture(picture(kWonFace));
        face().find("Image_Won")->setVisible(true);
    } else {
        ray().runAction(act::forever(act::rotateBy(1, 180)));
        icon().runAction(bobbing());
    }
}

// Two widgets pass for one turning card. The back turns from 0 to 90 degrees and is hidden when
// edge-on; the face waits out those 0.3 seconds, appears edge-on at 270 and turns on to 360.
void RewardCard::turnOver() const {
    back().runAction(act::sequence({act::orbit(kQuarterTurnTime, 0, 90), act::hide()}));
    face().setYaw(270);
    face().runAction(
        act::sequence({act::delay(kQuarterTurnTime), act::show(), act::orbit(kQuarterTurnTime, 270, 90)}));
}

}  // namespace zorvanta
