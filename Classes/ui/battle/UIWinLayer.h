#pragma once

#include "ui/battle/ResultLayer.h"

namespace zorvanta {

/// The end of a won level. As it shows the stars and the gold it also stores them and opens the next level;
/// a first three-star win is rewarded with a card.
class UIWinLayer : public ResultLayer {
public:
    static Ref<UIWinLayer> create() { return make<UIWinLayer>(); }
    /// Loads what the screen shows, so that opening it reads no file.
    static void preload();
    bool init() override;

protected:
    void onEntryFinished() override;
    void menuContinueCallback() override;

private:
    void popStar(Node* star, float delay);

    // The stages, each started by the end of the one before.
    void showStars();
    void showGetScore();
    void showGetGold();
    void showRewardLayer();
};

}  // namespace zorvanta
