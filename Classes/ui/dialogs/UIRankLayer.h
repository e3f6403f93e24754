#pragma once

#include "ui/dialogs/LeaderboardLayer.h"

namespace zorvanta {

/// The ladder mode's leaderboard. Nothing selects that mode at present, and the screen fetches no rows.
class UIRankLayer : public LeaderboardLayer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<UIRankLayer> create() { return make<UIRankLayer>(); }
    bool init() override { return LeaderboardLayer::init("HegemonyLayer"); }

    void toplistRankDataCallBack(const RankData& entry, bool own) { addItem(entry, own); }
    void initEndItems() { addSampleRows("Label_Number"); }

private:
    void menuStartCallback() override;
};

}  // namespace zorvanta
