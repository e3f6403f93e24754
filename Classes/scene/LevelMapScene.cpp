/*
 * Drives a level-select screen by the rules its subclass passes in, whose member pointers pick the
 * UserData methods to call. init builds the counters and the map, and onEnter reads the profile
 * and opens the buttons up to the highest level. A tapped level is stored in UserData, then the
 * subclass's menuStartCallback decides whether startBattle may pay and leave. A timer redraws the
 * counters every second.
 */
#include "scene/LevelMapScene.h"

#include "scene/LoadScene.h"
#include "scene/ReadyScene.h"
#include "ui/Figures.h"
#include "ui/UICostItem.h"
#include "ui/dialogs/BuyEnergyLayer.h"
#include "utils/Fade.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kGoGlow[] = "chujidonghua";
constexpr int kFirstFighter = 1;

UserData& user() {
    return *UserData::getInstance();
}

}  // namespace

bool LevelMapScene::init() {
    if (!initLayout("UILevelLayer", 1)) return false;
    find(rules_.header)->setVisible(true);
    const Widget* go = onTap("Button_Go", &LevelMapScene::menuStartCallback);
    addFigure(*this, kGoGlow, go->getPosition(), 10);
    onTap("Button_Back", &LevelMapScene::menuCloseCallback);
    onTap("Button_BuyEnergy", &LevelMapScene::openEnergyDialog);

    gold_ = find("GoldItem")->addChild(UICostItem::create(user().getOwnGolds()));
    energy_ = find<Label>("AtlasLabel_Energy");
    countdown_ = find<Label>("Label_Time");
    // Fills the labels at once instead of leaving them to the timer's first tick.
    countTime();
    // The gold too: the offer wall may pay after its dialog has closed.
    schedule("countTime", 1, [this] { updateEnergyNum(); });

    return gold_ && map_.load(*root(), rules_.routeLayout);
}

void LevelMapScene::onEnter() {
    const int highest = (user().*rules_.highestOpenLevel)();
    // This position lasts only if the loop finds no button for the highest open level; otherwise
    // focusOn scrolls again.
    map_.jumpToPercent(100);
    for (int level = 1; level <= rules_.lastLevel; ++level) {
        Widget* button = map_.buttonOf(level);
        if (!button) continue;
        button->onTap([this, level] { menuButtonClickEventCallBack(level); });
        button->setAvailable(level <= highest);
        if (level > highest) continue;
        map_.lightRouteTo(level);
        map_.showStars(level, (user().*rules_.starsOf)(level));
        if (level == highest) focusOn(level);
    }
}

// The level goes into UserData because LoadScene reads it there when it loads the waves.
void LevelMapScene::choose(int level) {
    (user().*rules_.choose)(level);
    map_.mark(level, rules_.markerOffset);
}

void LevelMapScene::focusOn(int level) {
    choose(level);
    map_.scrollTo(level);
}

void LevelMapScene::menuButtonClickEventCallBack(int level) {
    // The choice comes first, as menuStartCallback works on the chosen level.
    choose(level);
    logDebug("%s%d", rules_.tapLogPrefix, level);
    menuStartCallback();
}

bool LevelMapScene::checkEnergy() {
    if (user().getEneryNum() >= rules_.energyCost) return true;
    openEnergyDialog();
    return false;
}

// Takes the energy without asking, so checkEnergy must have returned true before. The mode is set
// before leaving, because LoadScene picks the waves by it.
void LevelMapScene::startBattle() const {
    user().addEnergy(-rules_.energyCost);
    user().saveData();
    // The hangar lets the player look at a fighter that is not theirs.
    if (!user().isBoughtHero(user().getCurrHeroId())) user().setCurrHeroId(kFirstFighter);
    user().setGameMode(rules_.mode);
    LoadScene::goTo(SceneID::FIGHT);
}

void LevelMapScene::menuCloseCallback() {
    user().soundPlay(sound::kBack);
    fadeTo(ReadyScene::createScene());
}

void LevelMapScene::openEnergyDialog() {
    addChild(BuyEnergyLayer::create(), kDialogZ);
}

void LevelMapScene::countTime() {
    energy_->setNumber(user().getEneryNum());
    const int seconds = static_cast<int>(user().getEneryCountTime());
    // 125 seconds show as 02:05.
    countdown_->setText(format("%02d:%02d", seconds / 60, seconds % 60));
}

void LevelMapScene::updateEnergyNum() {
    countTime();
    updateGold();
}

void LevelMapScene::updateGold() {
    gold_->updateGold(user().getOwnGolds());
}

}  // namespace zorvanta
