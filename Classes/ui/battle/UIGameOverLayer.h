#pragma once

#include "ui/battle/ResultLayer.h"

namespace zorvanta {

/// The end of an endless run. It sends the score to the leaderboard, then shows it with the best score, the
/// gold earned and the player's rank.
class UIGameOverLayer : public ResultLayer {
public:
    static Ref<UIGameOverLayer> create() { return make<UIGameOverLayer>(); }
    bool init() override;

protected:
    void menuContinueCallback() override;

private:
    // The stages, each started by the end of the one before.
    void uploadData();
    void getRankData(int board);
    void showGetScore();
    void showHighestScore();
    void showGetGold();
    void showRank();
};

}  // namespace zorvanta
