#pragma once

#include "ui/dialogs/LeaderboardLayer.h"

namespace zorvanta {

/// The endless mode's leaderboard, fetched from the game server. A run needs a name to go under.
class UIEndlessLayer : public LeaderboardLayer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<UIEndlessLayer> create() { return make<UIEndlessLayer>(); }
    bool init() override;

    void toplistRankDataCallBack(const RankData& entry, RankKind kind);
    void initEndItems() { addSampleRows("Label_Rank"); }
    void closeAction() { removeFromParent(); }

private:
    void onEntryFinished() override;
    void onExit() override;
    void menuStartCallback() override;

    Label* loadingText_ = nullptr;
};

}  // namespace zorvanta
