#pragma once

#include "ui/Dialog.h"

namespace zorvanta {

/// Trades gold for energy over a level-select screen, which has to be its parent.
class BuyEnergyLayer : public Dialog {
public:
    static Ref<BuyEnergyLayer> create() { return make<BuyEnergyLayer>(); }
    bool init() override;

private:
    void menuBuyOneCallback();
    void menuBuyTenCallback();
    void menuCloseCallback() { dismiss(); }

    void reportPurchase(bool paid, int energy);
    void updateEnergyNum();
    void GoldLessTurn();
};

}  // namespace zorvanta
