#pragma once

#include <vector>

#include "ui/dialogs/HangarDialog.h"
#include "ui/dialogs/LuckyData.h"
#include "ui/dialogs/LuckyWheel.h"

namespace zorvanta {

/// The lucky draw: gold buys a spin on a ring of twelve prizes. Its parent is the hangar.
class LuckyLayer : public HangarDialog {
public:
    static constexpr int kSpinPrice = 1000;

    static Ref<LuckyLayer> create() { return make<LuckyLayer>(); }
    bool init() override;

    bool isSpinning() const { return wheel_.isRunning(); }

private:
    void onOpen() override { scheduleUpdate(); }
    void update(float dt) override;

    void menuOneCallback();
    void menuCloseCallback();

    void genData();
    void getTargetPositions();
    int calculateTargetIndex() const;
    /// Grants the prize under the selector, and says so.
    void showWinTip();
    void updateGold();

    LuckyWheel wheel_;
    // Both in the order of the ring.
    std::vector<LuckyData> luckyDatas_;
    std::vector<Vec2> targetPositions_;
    Widget* selectImage_ = nullptr;
};

}  // namespace zorvanta
