/*
 * Links the battle's HUD with the battle itself, which it calls through handler_ and only when one
 * is set. The scene's entry starts the battle, after a story if the level has one, and Update
 * counts its time. pauseBattle halts it and opens the menu; continueGame starts a countdown, and
 * the battle resumes only in countdownEnded. A press on nuke or guard has to pass mayUse and then
 * the profile's stock before it reaches the battle, and checkShowTipAni brings the buttons up to
 * date afterwards.
 */
#include "ui/battle/UIGameLayer.h"

#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "logic/BattleProtocols.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "ui/battle/AbilityButton.h"
#include "ui/battle/Story.h"

namespace zorvanta {
namespace {

constexpr float kCountdownSpeed = 2;
/// A child of the scene with this tag keeps the player from pausing.
constexpr int kModalTag = 9999;

constexpr char kHurtPicture[] = "ui/ui_hurt.png";
constexpr int kHurtZ = 1;
constexpr float kHurtFadeTime = 0.1f;
constexpr float kHurtHoldTime = 0.3f;

/// The picture is drawn for the top right corner, and turned to fit the others.
struct Corner {
    Vec2 place;  ///< In fractions of the screen.
    float rotation;
};
// The fractions count from the bottom left, so {0, 1} is the top left corner. The angles are
// clockwise: a quarter turn takes the picture from the top right to the bottom right.
constexpr Corner kCorners[] = {{{0, 1}, 270}, {{1, 1}, 0}, {{0, 0}, 180}, {{1, 0}, 90}};

}  // namespace

bool UIGameLayer::init() {
    if (!HudLayer::init({"Image_BossBloodBg", "Image_Boss"})) return false;

    const bool guided = !UserData::getInstance()->isGuideFinished();
    onTap("Button_Pause", &UIGameLayer::menuPauseCallback)->setAvailable(!guided);
    onTap("Button_Shop", &UIGameLayer::menuShopCallback)->setVisible(!guided);

    nuke_ = addAbility("Button_Nuke", "Label_Nuke", kNukeIcon, &UIGameLayer::menuNukeCallback);
    guard_ = addAbility("Button_Guard", "Label_Guard", kGuardIcon, &UIGameLayer::menuGuardCallback);
    // checkShowTipAni and the button callbacks dereference both, so the HUD cannot work without
    // them.
    if (!nuke_ || !guard_) return false;
    checkShowTipAni();

    escortHealth_ = find<ProgressBar>("ProgressBar_10");
    showFreightPlaneBloodBar(false);
    addHurtCorners();
    return true;
}

AbilityButton* UIGameLayer::addAbility(const char* button, const char* counter, const char* icon,
                                       void (UIGameLayer::*use)()) {
    Widget* frame = find(button);
    // It acts as the finger comes down; the cool-down turns away the rest of the touch.
    frame->onTouch([this, use](TouchEvent) { (this->*use)(); });
    return addChild(make<AbilityButton>(*frame, *find<Label>(counter), icon, *this), kIconZ);
}

void UIGameLayer::addHurtCorners() {
    for (const Corner& corner : kCorners) {
        Sprite* glow = addChild(Sprite::create(kHurtPicture), kHurtZ);
        if (!glow) return;
        // The picture turns about its anchor. With the anchor in the picture's own corner, that
        // point stays on the screen's corner at each of the four angles.
        glow->setAnchorPoint(kAnchorTopRight);
        glow->setPosition(corner.place * visibleSize().toVec2());
        glow->setRotation(corner.rotation);
        glow->setOpacity(0);
        hurtCorners_.push_back(glow);
    }
}

void UIGameLayer::Update(float step) {
    elapsed_ += step;
    const UserData& user = *UserData::getInstance();
    // Calls pauseBattle directly, so AndroidInterface is not told, as it is after a tap on the
    // pause button. Before the tutorial is finished a notice does not pause the battle.
    if (user.isShowingNotice() && user.isGuideFinished()) pauseBattle();
}

void UIGameLayer::onEntryFinished() {
    UserData* user = UserData::getInstance();
    // Coming back from another scene is an entry too. After the diamond scene its score is added
    // instead of starting the battle again, and the flag is cleared so that the next entry does
    // not add the score twice.
    if (user->backFromDiamondScene()) {
        addScore(user->getDiamondSceneScore());
        user->setBackFromDiamondScene(false);
    } else if (!hasEnded()) {
        startBattle();
    }
}

void UIGameLayer::startBattle() {
    const auto start = [this] {
        if (handler_) handler_->startGame();
    };
    const UserData* user = UserData::getInstance();
    const DataCenter* data = DataCenter::getInstance();
    const int level = user->getClickLevel();
    // Start stories belong to the normal mode. Without one the battle starts at once, otherwise
    // when the story calls start at its end.
    if (user->getGameMode() != GameMode::Normal || !data->isHaveStartStory(level)) return start();
    Story::show(this, data->getStoryDataByLevelAndType(level, StoryType::Start), start);
}

void UIGameLayer::calculateScore() {
    UserData* user = UserData::getInstance();
    user->battleScore = getScore();
    user->battleTime = elapsed_;
    // Cuts off the fraction, so 57.8 percent is handed over as 57.
    user->battleHpPercent = static_cast<int>(getBloodPercent());
}

void UIGameLayer::showFreightPlaneBloodBar(bool visible) {
    find("Image_7")->setVisible(visible);
    find("Image_9")->setVisible(visible);
    escortHealth_->setVisible(visible);
    escortHealth_->setPercent(100);
}

void UIGameLayer::showHurtEffect() {
    for (Node* glow : hurtCorners_) {
        // A hit during the half-second flash starts it afresh; without this the old fade-out would
        // work against the new fade-in.
        glow->stopAllActions();
        glow->runAction(act::sequence(
            {act::fadeIn(kHurtFadeTime), act::delay(kHurtHoldTime), act::fadeOut(kHurtFadeTime)}));
    }
}

bool UIGameLayer::pauseBattle() {
    // Refuses while the battle is not in play or a modal child is on the running scene. The result
    // lets menuPauseCallback tell the platform only of a pause that took place.
    if (!isInPlay() || Director::instance().runningScene()->getChildByTag(kModalTag)) return false;
    if (handler_) handler_->pauseGame();
    showPauseMenu();
    return true;
}

void UIGameLayer::menuPauseCallback() {
    if (pauseBattle()) AndroidInterface::getInstance()->pauseGame();
}

void UIGameLayer::continueGame() {
    countDown(kCountdownSpeed);
}

void UIGameLayer::countdownEnded() {
    if (handler_) handler_->resumeGame();
}

bool UIGameLayer::mayUse(const AbilityButton& ability, GuideMark lesson) const {
    // The button's own lesson passes even though the battle is held, and skips the cool-down and
    // hero checks too. The callers still ask for stock afterwards.
    if (UserData::getInstance()->getGuideMark() == lesson) return true;
    return isInPlay() && !ability.isCoolingDown() && (!handler_ || handler_->isHeroAlive());
}

void UIGameLayer::menuNukeCallback() {
    UserData* user = UserData::getInstance();
    // The order matters: useANuke is reached only once mayUse has agreed, so a refused press
    // leaves the stock alone.
    if (!mayUse(*nuke_, GuideMark::UseNuke) || !user->useANuke()) return;
    nuke_->startCooldown(user->nukeCD);
    checkShowTipAni();
    if (handler_) handler_->useNuke();
}

void UIGameLayer::menuGuardCallback() {
    if (!mayUse(*guard_, GuideMark::UseGuard) || !UserData::getInstance()->useAGuard()) return;
    // Unlike the nuke's, the guard's cool-down does not begin with the press; it waits for
    // startGuardCount.
    checkShowTipAni();
    if (handler_) handler_->useGuard();
}

void UIGameLayer::startGuardCount() {
    guard_->startCooldown(UserData::getInstance()->guardCD);
}

void UIGameLayer::setNukeButtonEnable(bool enabled) {
    nuke_->setEnabled(enabled);
    checkShowTipAni();
}

void UIGameLayer::setGuardButtonEnable(bool enabled) {
    guard_->setEnabled(enabled);
    checkShowTipAni();
}

void UIGameLayer::checkShowTipAni() {
    const UserData* user = UserData::getInstance();
    // The comparisons need GuideMark's values to follow the order of the tutorial. The nuke's flag
    // is set from GuardUsed on, the guard's from PropGuidePassed on.
    nuke_->showStock(user->getNukeNum(), user->getGuideMark() >= GuideMark::GuardUsed);
    guard_->showStock(user->getGuardNum(), user->getGuideMark() >= GuideMark::PropGuidePassed);
}

}  // namespace zorvanta
