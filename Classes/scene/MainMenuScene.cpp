/*
 * Runs the main menu: it binds the layout's buttons, dresses them with animations and, on entry,
 * starts either the tutorial or a chain of greeting dialogs. Mode buttons store the mode in
 * UserData and leave through LoadScene. Sign-in and notice board first ask the platform for data
 * and open when the reply arrives. checkPop picks one greeting at a time and is called again by
 * the offer and the sign-in to move the chain on.
 */
#include "scene/MainMenuScene.h"

#include "logic/UserData.h"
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
// Lies above kDialogZ and below kPopUpZ, so the version stays visible over the dialogs that are
// added at 11.
constexpr int kVersionZ = 25;
constexpr int kPopUpZ = 9999;
constexpr int kNoticeTag = 666;
constexpr int kSignTag = 667;
constexpr int kOfferTag = 668;

constexpr int kBossGateLevel = 3;
constexpr int kEndlessGateLevel = 6;

AndroidInterface& platform() {
    return *AndroidInterface::getInstance();
}

// The mode must be set before the loading scene is asked for, because READY stands for the front
// screen of the current mode.
void enterMode(GameMode mode) {
    UserData::getInstance()->setGameMode(mode);
    LoadScene::goTo(SceneID::READY);
}

void enterModeAfterLevel(GameMode mode, int level) {
    // The level itself is not enough: with a gate of 3, a current level of 3 gets the message and
    // 4 gets in.
    if (UserData::getInstance()->currLevel() > level) return enterMode(mode);
    platform().showToast(format("Unlock after level %d", level));
}

void menuStartCallback() {
    enterMode(GameMode::Normal);
}

void menuBossCallback() {
    enterModeAfterLevel(GameMode::Boss, kBossGateLevel);
}

void menuEndlessCallback() {
    enterModeAfterLevel(GameMode::Endless, kEndlessGateLevel);
}

/// The leaderboard is the endless mode's front screen, and anyone may look at it.
void menuRankCallback() {
    enterMode(GameMode::Endless);
}

void menuCloseCallback() {
    platform().exitGame();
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
        // Measured from the far corner of the visible area: 800 by 480 gives (760, 450).
        version->setPosition(visibleSize().toVec2() - Vec2(40, 30));
    }
    return true;
}

// Everything but the exit button goes through onClick and so makes the button sound. The sign-in
// button shares menuSignCallback with the greeting chain, so a sign-in opened by hand also ends in
// checkPop; the gift pack passes nullptr and leaves the chain alone.
void MainMenuScene::bindButtons() {
    onTap("Button_Exit", menuCloseCallback);
    onClick("Button_Start", menuStartCallback);
    onClick("Button_Boss", menuBossCallback);
    onClick("Button_Endless", menuEndlessCallback);
    onClick("Button_Rank", menuRankCallback);
    onClick("Button_Pack", [this] { UIChaozhiLayer::open(*this, nullptr, kOfferTag); });
    onClick("Button_Sign", [this] { menuSignCallback(); });
    onClick("Button_Notice", [this] { menuNoticeCallback(); });
    onClick("Button_Setting", [this] { menuSettingCallback(); });
    onClick("Button_ContactUs", [this] { addChild(UIContactUsLayer::create(), kDialogZ); });
    onClick("Button_About", [this] { menuAboutCallback(); });
    find("Button_About")->setVisible(false);
}

void MainMenuScene::decorate() {
    Widget& backdrop = *find("Panel_Bg");
    // The scenery takes its place from Button_Boss, so moving that button in the layout moves the
    // backdrop too.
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
    // Counted before checkPop, which passes the number on: the first visit counts as 1. The
    // counter is static and outlives the scene, while offerShown_ starts afresh with each new
    // menu.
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

void MainMenuScene::menuSettingCallback() {
    addChild(UISettingLayer::create(), kDialogZ);
}

void MainMenuScene::menuAboutCallback() {
    addChild(UIServiceLayer::create(), kDialogZ);
}

// Opens at most one dialog per call. offerShown_ is set before the offer opens, so when the
// offer's callback comes back here the choice falls through to the sign-in, and after that to the
// notice. The notice is the last link and calls nothing back.
void MainMenuScene::checkPop() {
    const UserData& user = *UserData::getInstance();
    if (!offerShown_ && UIChaozhiLayer::isDueOnVisit(enterCount)) {
        offerShown_ = true;
        UIChaozhiLayer::open(
            *this, [this] { checkPop(); }, kOfferTag);
    } else if (!user.showPopSign() && !user.isGetTodayDailyAward()) {
        menuSignCallback();
    } else if (!user.showPopNotice()) {
        menuNoticeCallback();
    }
}

void MainMenuScene::menuSignCallback() {
    // The reply may come after the menu has gone, hence whileAlive around the callback; onExit
    // cancels the request as well.
    platform().getDateRequest(whileAlive(this, [this](const std::string& date) { dateCallBack(date); }));
}

void MainMenuScene::menuNoticeCallback() {
    platform().bulletinDataRequest(
        whileAlive(this, [this](const std::string& text) { noticeCallBack(text); }));
}

void MainMenuScene::dateCallBack(const std::string& date) {
    replaceDialog(UISignLayer::createForDate(date, [this] { signCallBack(); }), kPopUpZ, kSignTag);
}

void MainMenuScene::noticeCallBack(const std::string& notice) {
    UserData& user = *UserData::getInstance();
    // Set as soon as a notice arrives, before the board is made, so the chain does not ask for it
    // again even if the board can't be created.
    user.setShowPopNotice(true);
    user.setNoticeString(notice);
    const auto board = UINoticeLayer::create();
    if (!board) return;
    // The board gets the text as UserData hands it back, not the raw reply.
    board->updateNotice(user.getNoticeString());
    replaceDialog(board, kPopUpZ, kNoticeTag);
}

}  // namespace zorvanta
