#include "ui/dialogs/UIEndlessLayer.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kLoadingZ = 100;
constexpr float kLoadingFontSize = 24;
constexpr Vec2 kLoadingOffset{0, 80};

}  // namespace

bool UIEndlessLayer::init() {
    if (!LeaderboardLayer::init("EndlessLayer")) return false;
    loadingText_ = addChild(Label::system("Please wait. Loading...", "Arial", kLoadingFontSize), kLoadingZ);
    loadingText_->setName("Label_Loading");
    loadingText_->setPosition(visibleCenter() + kLoadingOffset);
    loadingText_->setVisible(false);
    return true;
}

void UIEndlessLayer::onEntryFinished() {
    loadingText_->setVisible(true);
    AndroidInterface::getInstance()->getTopListRequest(
        kEndlessBoard, whileAlive(this, [this](const RankData& entry, RankKind kind) {
            toplistRankDataCallBack(entry, kind);
        }));
}

void UIEndlessLayer::onExit() {
    AndroidInterface::getInstance()->cancelTopListRequest();
}

void UIEndlessLayer::toplistRankDataCallBack(const RankData& entry, RankKind kind) {
    if (kind == RankKind::End) {
        loadingText_->setVisible(false);
    } else {
        addItem(entry, kind == RankKind::Own);
    }
}

void UIEndlessLayer::menuStartCallback() {
    const UserData& profile = *UserData::getInstance();
    profile.soundPlay(sound::kButton);
    const std::string name = profile.getUsername();
    if (name.empty() || name == UserData::kNoUsername) {
        menuChangeNameCallback();
    } else {
        goToHangar();
    }
}

}  // namespace zorvanta
