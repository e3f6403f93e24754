// The dialogs that the hangar opens.
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "scene/ReadyScene.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/EvaluationLayer.h"
#include "ui/dialogs/LuckyLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UISignLayer.h"
#include "ui/dialogs/UIZhanjiUnlockLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

// The ratings request lies above the loadout and unlock dialogs, and those lie above the contact
// and lucky ones.
constexpr int kSideshowZ = 100;
constexpr int kDialogZ = 9999;
constexpr int kRatingZ = 10001;

// Each kind of dialog has a tag of its own, so that looking for one that is already open never
// finds another kind.
constexpr int kFighterUnlockTag = 100;
constexpr int kWeaponsTag = 200;
constexpr int kWingmenTag = 300;
constexpr int kFreeGoldTag = 400;
constexpr int kContactTag = 500;
constexpr int kLuckyTag = 600;

constexpr int kTutorialWingmanId = 1;

UserData& user() {
    return *UserData::getInstance();
}

/// The first battle is flown bare, and the tutorial sells the first wingman afterwards.
void stripLoadout() {
    // Zero stands for no plane: HangarPreview::showLoadout skips an id of 0, so a preview that is
    // loaded after this shows neither wingman nor weapon.
    user().setCurrWingmanId(0);
    user().setCurrWeaponId(0);
    user().setLockWingman(kTutorialWingmanId);
}

}  // namespace

// Opens one dialog at most, and the first condition that holds wins. The tutorial comes before
// everything else; if a rating is due on a visit that should also open the weapons, only the
// rating appears.
void ReadyScene::showEntryDialog() {
    if (user().getGuideMark() == GuideMark::MainMenuStart) {
        stripLoadout();
        Guider::showGuide(this, GuideMark::ReadyGo);
    } else if (user().getGuideMark() == GuideMark::WinContinue) {
        Guider::showGuide(this, GuideMark::ReadyWingman);
    } else if (user().isTimeToPopEvaluation()) {
        showRatingRequest();
    } else if (showWeaponPopOnEnter_) {
        menuShowWeaponPopCallBack();
    } else if (UIChaozhiLayer::isDueOnVisit(enterCount_)) {
        // Called directly and not through menuPackCallback, so no button sound is heard on entry.
        // The weapon dialog above does go through its button's method, and sounds.
        showFreeGold();
    }
}

void ReadyScene::menuPackCallback() {
    user().soundPlay(sound::kButton);
    showFreeGold();
}

void ReadyScene::menuShowWeaponPopCallBack() {
    showLoadout(UIReadyPopLayer::POP_WEAPON, kWeaponsTag);
}

void ReadyScene::menuShowWingmanPopCallBack() {
    showLoadout(UIReadyPopLayer::POP_WINGMAN, kWingmenTag);
}

void ReadyScene::menuContactUsCallback() {
    user().soundPlay(sound::kButton);
    replaceDialog(UIContactUsLayer::create(), kSideshowZ, kContactTag);
}

void ReadyScene::menuLuckyCallback() {
    user().soundPlay(sound::kButton);
    logDebug("lucky touch.");
    replaceDialog(LuckyLayer::create(), kSideshowZ, kLuckyTag);
}

void ReadyScene::showUnBoughtHeroRecommendLayer(int heroId) {
    // For any other unbought fighter there is no offer, and a tap on start or upgrade ends with
    // just the button's sound.
    if (heroId != UserData::kBaoFengHeroId) return;
    const Ref<UIZhanjiUnlockLayer> offer = UIZhanjiUnlockLayer::create();
    if (offer) offer->setCallBack([this] { updateScrollItemShow(); });
    replaceDialog(offer, kDialogZ, kFighterUnlockTag);
}

void ReadyScene::showLoadout(UIReadyPopLayer::PopType type, int tag) {
    user().soundPlay(sound::kButton);
    // A second tap still sounds but keeps the dialog that is open, with whatever state it has. The
    // tag differs by type, so open weapons do not hold back the wingmen.
    if (getChildByTag(tag)) return;
    const Ref<UIReadyPopLayer> loadout = UIReadyPopLayer::create(type);
    if (loadout) loadout->setHandler(this);
    addChild(loadout, kDialogZ, tag);
}

void ReadyScene::showFreeGold() {
    UIChaozhiLayer::open(
        *this, [this] { updateGold(); }, kFreeGoldTag);
}

void ReadyScene::showRatingRequest() {
    const Ref<EvaluationLayer> request = EvaluationLayer::create();
    if (request) request->setCallBack([this] { updateGold(); });
    addChild(request, kRatingZ);
}

void ReadyScene::guideEndCallback() {
    // Either condition ends the matter here, before a date is requested.
    if (user().showPopSign() || user().isGetTodayDailyAward()) return;
    // The dialog needs the date, so it is built in the reply and not here. The reply uses this
    // screen, which is why it is wrapped in whileAlive.
    AndroidInterface::getInstance()->getDateRequest(whileAlive(this, [this](const std::string& date) {
        addChild(UISignLayer::createForDate(date, [this] { updateGold(); }), kDialogZ);
    }));
}

}  // namespace zorvanta
