#include "scene/MainMenuScene.h"

#include "platform/AndroidInterface.h"
#include "scene/LoadScene.h"
#include "ui/Figures.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UINoticeLayer.h"
#include "ui/dialogs/UIServiceLayer.h"
#include "ui/dialogs/UISettingLayer.h"
#include "ui/dialogs/UISignLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kBackdrop[] = "fengmiandonghua";
constexpr char kGameName[] = "youximingzi";
constexpr char kStartGlow[] = "kaishiyouxidonghua";
constexpr char kSupportIcon[] = "kefu";
constexpr char kGiftPack[] = "bujilibao3";

constexpr int kDialogZ = 11;
constexpr int kVersionZ = 25;
constexpr int kPopUpZ = 9999;

constexpr int kBossGateLevel = 3;
constexpr int kEndlessGateLevel = 6;

AndroidInterface& platform() {
    return *AndroidInterface::getInstance();
}

void keyReleased(Key key) {
    logDebug("key code = %d", static_cast<int>(key));
    if (key == Key::Back || key == Key::Return) {
        logDebug("key back");
        platform().exitGame();
    } else if (key == Key::Menu) {
        logDebug("key menu");
    }
}

}  // namespace

bool MainMenuScene::init() {
    if (!initLayout("MainMenuLayer")) return false;
    bindButtons();
    decorate();
    listenToKeys({.released = keyReleased});

    if (Label* version = addChild(Label::system(platform().getVersionName(), "Arial", 22), kVersionZ)) {
        version->setAnchorPoint(kAnchorRight);
        version->setPosition(visibleSize().toVec2() - Vec2(40, 30));
    }
    return true;
}

void MainMenuScene::bindButtons() {
    onTap("Button_Exit", [] { platform().exitGame(); });

    onClick("Button_Start", [] { enterMode(GameMode::Normal); });
    onClick("Button_Boss", [] { enterMode(GameMode::Boss, kBossGateLevel); });
    onClick("Button_Endless", [] { enterMode(GameMode::Endless, kEndlessGateLevel); });
    // The leaderboard is the endless mode's front screen, and anyone may look at it.
    onClick("Button_Rank", [] { enterMode(GameMode::Endless); });

    onClick("Button_Pack", [this] { openOffer(nullptr); });
    onClick("Button_Sign", [this] { requestSignIn(); });
    onClick("Button_Notice", [this] { requestNotice(); });
    onClick("Button_Setting", [this] { addChild(UISettingLayer::create(), kDialogZ); });
    onClick("Button_ContactUs", [this] { addChild(UIContactUsLayer::create(), kDialogZ); });
    onClick("Button_About", [this] { addChild(UIServiceLayer::create(), kDialogZ); });
    find("Button_About")->setVisible(false);
}

void MainMenuScene::decorate() {
    Widget& backdrop = *find("Panel_Bg");
    backdrop.setPosition(find("Button_Boss")->getPosition());
    if (Armature* scenery = addFigure(backdrop, kBackdrop, {0, 0})) scenery->setSpeed(0.3f);
    if (Armature* name = addFigure(*find("Panel_title"), kGameName, {0, 0}, 10)) name->setScale(0.5f);

    addCenteredFigure(*find("Button_Start"), kStartGlow);
    addCenteredFigure(*find("Button_ContactUs"), kSupportIcon);
    addCenteredFigure(*find("Button_Pack"), kGiftPack, 1);
}

void MainMenuScene::onClick(std::string_view button, std::function<void()> handler) {
    onTap(button, [handler = std::move(handler)] {
        UserData::getInstance()->soundPlay(sound::kButton);
        handler();
    });
}

void MainMenuScene::onEntryFinished() {
    UserData& user = *UserData::getInstance();
    user.musicPlay(sound::kMenuMusic);
    ++enterCount;
    if (user.isGuideFinished()) {
        checkPop();
    } else {
        Guider::showGuide(this, GuideMark::MainMenuStart);
    }
}

void MainMenuScene::onExit() {
    platform().cancelDateRequest();
    platform().cancelBulletinDataRequest();
}

void MainMenuScene::enterMode(GameMode mode, int gateLevel) {
    UserData& user = *UserData::getInstance();
    if (gateLevel > 0 && user.currLevel() <= gateLevel) {
        platform().showToast(format("Unlock after level %d", gateLevel));
        return;
    }
    user.setGameMode(mode);
    LoadScene::goTo(SceneID::READY);
}

void MainMenuScene::checkPop() {
    const UserData& user = *UserData::getInstance();
    if (isOfferDue()) {
        offerShown_ = true;
        openOffer(whileAlive(this, [this] { checkPop(); }));
    } else if (!user.showPopSign() && !user.isGetTodayDailyAward()) {
        requestSignIn();
    } else if (!user.showPopNotice()) {
        requestNotice();
    }
}

bool MainMenuScene::isOfferDue() const {
    return !offerShown_ && UIChaozhiLayer::isDueOnVisit(enterCount);
}

void MainMenuScene::openOffer(std::function<void()> afterClose) {
    UIChaozhiLayer::open(*this, std::move(afterClose), kOfferTag);
}

void MainMenuScene::requestSignIn() {
    platform().getDateRequest(whileAlive(this, [this](const std::string& date) { dateCallBack(date); }));
}

void MainMenuScene::requestNotice() {
    platform().bulletinDataRequest(
        whileAlive(this, [this](const std::string& text) { noticeCallBack(text); }));
}

void MainMenuScene::dateCallBack(const std::string& date) {
    UserData& user = *UserData::getInstance();
    user.setShowPopSign(true);
    user.setTodayByString(date);
    const auto dialog = UISignLayer::create(whileAlive(this, [this] { checkPop(); }));
    if (!dialog) return;
    dialog->updateDay(user.getDailyDays());
    showPopUp(dialog, kSignTag);
}

void MainMenuScene::noticeCallBack(const std::string& notice) {
    UserData& user = *UserData::getInstance();
    user.setShowPopNotice(true);
    user.setNoticeString(notice);
    const auto board = UINoticeLayer::create();
    if (!board) return;
    board->updateNotice(user.getNoticeString());
    showPopUp(board, kNoticeTag);
}

void MainMenuScene::showPopUp(Node* dialog, int tag) {
    if (Node* earlier = getChildByTag(tag)) earlier->removeFromParent();
    addChild(dialog, kPopUpZ, tag);
}

}  // namespace zorvanta
