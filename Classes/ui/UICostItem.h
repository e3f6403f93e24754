#pragma once

#include "ui/LayoutLayer.h"

namespace zorvanta {

/// An amount of gold: the player's purse, or a price on a button. It shows the digits alone, centred on its
/// position; the coin beside them belongs to the layout that it is put in.
class UICostItem : public LayoutLayer {
public:
    static Ref<UICostItem> create(int gold) { return make<UICostItem>(gold); }
    /// Puts a price on a button, this far from its middle.
    static UICostItem* addTo(Node& button, int gold, Vec2 offset);
    explicit UICostItem(int gold) : goldNum_(gold) {}
    bool init() override;

    /// Stores the amount and shows it.
    void updateGold(int gold);
    int getGoldNum() const { return goldNum_; }
    /// Stores the amount without showing it.
    void setGoldNum(int gold) { goldNum_ = gold; }

private:
    int goldNum_;
    Label* number_ = nullptr;
};

}  // namespace zorvanta
