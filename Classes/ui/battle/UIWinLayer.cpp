/*
 * Plays the end of a won level as a chain of stages: banner, stars, score, gold, then either the
 * reward cards or the continue button. Each stage starts the next from a callback or a timed
 * action. The stars and the gold are stored on the way, so the stages change the player's profile
 * as well as the screen, and each must run once. The tutorial's guide mark can replace the cards
 * with a guide.
 */
#include "ui/battle/UIWinLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "logic/UserData.h"
#include "scene/LoadScene.h"
#include "ui/Figures.h"
#include "ui/battle/Guider.h"
#include "ui/battle/LevelResult.h"
#include "ui/battle/RewardLayer.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kLayout[] = "WinLayer";
constexpr char kBanner[] = "shenglidonghua2";
constexpr Vec2 kBannerOffset{0, 260};
constexpr char kConfetti[] = "particles/confetti.plist";
constexpr int kRewardZ = 1;

constexpr char kStarBurst[] = "star-burst";
constexpr float kStarInterval = 0.6f;
constexpr float kStarPopTime = 0.3f;
constexpr float kStarStartScale = 5;
constexpr Vec2 kStarRise{0, 10};
/// From the first star to the score, by the number of stars earned.
constexpr float kStarsTime[] = {0.9f, 1.8f, 2.1f};

}  // namespace

void UIWinLayer::preload() {
    // The objects made here are dropped at once; the calls matter for what they load. Keep the
    // list in step with what init() and popStar() use.
    loadGameLayout(kLayout);
    ParticleSystem::create(kConfetti);
    for (const char* figure : {kBanner, kStarBurst}) ArmatureHelper::load(folder::kAnimates, figure);
}

bool UIWinLayer::init() {
    if (!ResultLayer::init(kLayout)) return false;
    find("Panel_Confetti")->addChild(ParticleSystem::create(kConfetti));
    playBanner(kBanner, visibleCenter() + kBannerOffset, [this] { showStars(); });
    UserData::getInstance()->soundPlay(sound::kWin);
    return true;
}

void UIWinLayer::onEntryFinished() {
    if (UserData::getInstance()->getGuideMark() == GuideMark::UpgradeDone) {
        Guider::showGuide(this, GuideMark::WinContinue);
    }
    ResultLayer::onEntryFinished();
}

void UIWinLayer::showStars() {
    find<Label>("Label_Time")
        ->setText(format("seconds: %d", static_cast<int>(UserData::getInstance()->battleTime)));
    const int stars = storeStars();
    for (int i = 0; i < stars; ++i) popStar(find(format("Image_Star%d", i + 1)), i * kStarInterval);
    // The star count is the index plus one, so storeStars() has to return 1 to 3. With three stars
    // the last starts at 1.2 s and lands at 1.5 s, and the score follows at 2.1 s.
    runAction(act::sequence({act::delay(kStarsTime[stars - 1]), act::call([this] { showGetScore(); })}));
}

void UIWinLayer::popStar(Node* star, float delay) {
    const auto land = [star] {
        UserData::getInstance()->soundPlay(sound::kStar);
        addCenteredFigure(*star, kStarBurst);
    };
    // The star is enlarged at once but shown only after its delay; it then shrinks to normal size
    // while it rises, and the sound and burst come as it lands.
    star->setScale(kStarStartScale);
    star->runAction(
        act::sequence({act::delay(delay), act::show(),
                       act::spawn({act::scaleTo(kStarPopTime, 1), act::moveBy(kStarPopTime, kStarRise)}),
                       act::call(land)}));
}

void UIWinLayer::showGetScore() {
    slideIn(kScoreRow, UserData::getInstance()->battleScore, [this] { showGetGold(); });
}

void UIWinLayer::showGetGold() {
    UserData* user = UserData::getInstance();
    const int gold = goldForScore(user->battleScore);
    user->addGolds(gold);
    // The claim is made before the row slides in, and its result is kept for the callback that
    // runs afterwards. The single save below covers gold, card and next level together.
    const bool rewarded = claimCardReward();
    openNextLevel();
    user->saveData();
    slideIn({"Panel_Gold", "AtlasLabel_Gold", 20}, gold,
            [this, rewarded] { rewarded ? showRewardLayer() : showContinueButton(); });
}

void UIWinLayer::showRewardLayer() {
    if (UserData::getInstance()->getGuideMark() == GuideMark::NukeUsed) {
        // The tutorial leads to the upgrade screen in place of the cards.
        Guider::showGuide(this, GuideMark::WinUpgrade);
        return showContinueButton();
    }
    const auto goOn = [this] { showContinueButton(); };
    // If the card layer cannot be added, nothing would call goOn later, so it is called here to
    // keep the player from being stuck without a continue button.
    if (!addChild(RewardLayer::create(goOn), kRewardZ)) goOn();
}

void UIWinLayer::menuContinueCallback() {
    const GameMode mode = UserData::getInstance()->getGameMode();
    if (mode == GameMode::None) return;
    LoadScene::goTo(mode == GameMode::Ladder ? SceneID::MAIN_MENU : SceneID::READY);
}

}  // namespace zorvanta
