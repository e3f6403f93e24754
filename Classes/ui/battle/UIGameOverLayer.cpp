/*
 * Runs the end screen of a run as a chain of callbacks. The end of the banner starts the score
 * upload, its reply starts the rank request, and the reply to that starts the rows, which slide in
 * one after another until the continue button appears. Each stage passes the next one on as a
 * callback, so a stage that returns early ends the chain. Scores and rank travel between stages
 * through the UserData singleton.
 */
#include "ui/battle/UIGameOverLayer.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "scene/LoadScene.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

constexpr char kBanner[] = "zhandoujieshu";
constexpr Vec2 kBannerOffset{0, 200};

}  // namespace

bool UIGameOverLayer::init() {
    if (!ResultLayer::init("GameOverLayer")) return false;
    playBanner(kBanner, visibleCenter() + kBannerOffset, [this] { uploadData(); });
    return true;
}

void UIGameOverLayer::uploadData() {
    const UserData* user = UserData::getInstance();
    const bool ladder = user->getGameMode() == GameMode::Ladder;
    // In a mode other than Ladder or Endless the chain ends here, before the first row.
    if (!ladder && user->getGameMode() != GameMode::Endless) return;

    const int board = ladder ? kLadderBoard : kEndlessBoard;
    // The reply is only logged. A failed upload goes on to the rank request just as "1" does.
    const auto uploaded = [this, ladder, board](const std::string& reply) {
        logDebug("upload %s data %s", ladder ? "tianti" : "endless", reply == "1" ? "success" : "failed");
        getRankData(board);
    };
    AndroidInterface::getInstance()->uploadDataRequest(board, std::to_string(user->battleScore),
                                                       whileAlive(this, uploaded));
}

void UIGameOverLayer::getRankData(int board) {
    const auto ranked = [this](const std::string& rank) {
        // Stored now because showRank() reads it back at the end of the chain.
        UserData::getInstance()->setTempRank(StringHelper::toInt(rank));
        showGetScore();
    };
    AndroidInterface::getInstance()->getMyRankRequest(board, whileAlive(this, ranked));
}

void UIGameOverLayer::showGetScore() {
    UserData* user = UserData::getInstance();
    user->setTempHighestScore(user->battleScore);
    slideIn(kScoreRow, user->battleScore, [this] { showHighestScore(); });
}

void UIGameOverLayer::showHighestScore() {
    slideIn({"Panel_Highest", "AtlasLabel_Score", 20}, UserData::getInstance()->getTempHighestScore(),
            [this] { showGetGold(); });
}

void UIGameOverLayer::showGetGold() {
    UserData* user = UserData::getInstance();
    const int gold = goldForScore(user->battleScore);
    // The gold is added and saved before its row slides in, so leaving during the animation does
    // not lose it.
    user->addGolds(gold);
    user->saveData();
    slideIn({"Panel_Gold", "AtlasLabel_Gold", -20}, gold, [this] { showRank(); });
}

void UIGameOverLayer::showRank() {
    slideIn({"Panel_Rank", "AtlasLabel_Rank", -60}, UserData::getInstance()->getTempRank(),
            [this] { showContinueButton(); });
}

void UIGameOverLayer::menuContinueCallback() {
    LoadScene::goTo(SceneID::READY);
}

}  // namespace zorvanta
