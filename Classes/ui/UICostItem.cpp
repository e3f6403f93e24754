/*
 * Shows an amount of gold through the one label of a small layout; init has to find that label
 * before updateGold can write to it.
 */
#include "ui/UICostItem.h"

namespace zorvanta {
namespace {

constexpr int kLayoutZ = 10;

}  // namespace

UICostItem* UICostItem::addTo(Node& button, int gold, Vec2 offset) {
    UICostItem* price = button.addChild(create(gold));
    if (price) price->setPosition(button.getContentSize().center() + offset);
    return price;
}

bool UICostItem::init() {
    if (!initLayout("GoldItem", kLayoutZ)) return false;
    setContentSize({});
    number_ = find<Label>("Label_Number");
    // The constructor has stored the amount already; this brings it to the label.
    updateGold(goldNum_);
    return true;
}

void UICostItem::updateGold(int gold) {
    goldNum_ = gold;
    number_->setNumber(gold);
}

}  // namespace zorvanta
