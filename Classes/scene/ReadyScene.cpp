/*
 * Sets up the hangar and keeps its parts in step: fighter list, preview, explanation panel, gold
 * counter and the marks on the buttons. A choice in the list goes through changePlaneShow to the
 * preview and to changeExplain, which also stores the plane in UserData. Gold is read from
 * UserData, and updateGold renews the counter and the marks together. init builds the parts in
 * order of need, onEntryFinished refreshes them on every entry, and update then drives the moving
 * ones.
 */
#include "scene/ReadyScene.h"

#include "data/DataCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "logic/ReadyMapLayer.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "ui/Figures.h"
#include "ui/UICostItem.h"
#include "utils/GameHelper.h"

namespace zorvanta {
namespace {

/// The mark on a button, and what decides whether it shows.
struct Hint {
    const char* widget;
    bool (UserData::*isDue)() const;
};
// Each widget named here must be in the layout, since decorate and beSureIsShow use what find
// returns without a check. A new mark needs only a new row.
constexpr Hint kHints[] = {
    {"Image_upgrade", &UserData::upgardeBtnIsShow},
    {"Image_wingman", &UserData::wingmanBtnIsShow},
    {"Image_weapon", &UserData::weaponBtnIsShow},
};
constexpr float kHintPause = 0.5f;

constexpr char kGiftSparkle[] = "libaoshanyao";
constexpr char kConsoleLights[] = "zhunbeijiemiandianzhui";
constexpr char kServiceHeadset[] = "kefu";
constexpr char kLuckyWheel[] = "xingyunchoujiang";
constexpr char kGoShine[] = "chujidonghua";
constexpr char kHoneycomb[] = "fengwodonghua2";
constexpr char kPadGlow[] = "guangyun";
constexpr Vec2 kPadOffset{0, -90};

// Fighters, weapons and wingmen are numbered separately, so the two 4s are different things.
constexpr int kMarsHeroId = 4;
constexpr int kMarsWeaponId = 4;
constexpr int kMarsWingmanId = 6;

/// Lets a living honeycomb take the place of its still picture.
void animateHoneycomb(Widget& picture, float rotation) {
    // Hidden first, so the still picture is gone even when no figure can be made. The figure takes
    // over its parent, position and depth.
    picture.setVisible(false);
    if (!picture.getParent()) return;
    Armature* comb = addFigure(*picture.getParent(), kHoneycomb, picture.getPosition(), picture.getZOrder());
    if (comb) comb->setRotation(rotation);
}

void showFrame(Node& holder, const std::string& frameName) {
    // Clears the holder so that the pictures of successive fighters don't pile up.
    holder.removeAllChildren();
    holder.addChild(Sprite::createWithFrameName(frameName));
}

float percentOf(int value, int full) {
    // The product is taken as float, so fractions survive: 45 of 120 gives 37.5. full must not be
    // 0.
    return 100 * static_cast<float>(value) / static_cast<float>(full);
}

}  // namespace

Ref<Scene> ReadyScene::createSceneWithPopWeaponOn() {
    const Ref<ReadyScene> hangar = create();
    // Set before the scene is handed out, so the flag is in place by the time the hangar is
    // entered.
    if (hangar) hangar->setShowWeaponPopOnEnter(true);
    return Scene::holding(hangar);
}

bool ReadyScene::init() {
    // The sheet goes in before anything here asks for a picture by its frame name.
    SpriteFrameCache::instance().addSheet(kIconSheet);
    background_ = addChild(ReadyMapLayer::create());
    if (!initLayout("ReadyLayer")) return false;
    goldCounter_ = find("GoldItem")->addChild(UICostItem::create(0));
    // update and updateGold use both pointers unchecked, so a hangar without them must fail here.
    if (!background_ || !goldCounter_) return false;
    updateGold();
    bindButtons();
    decorate();

    Widget* heroPosition = find("Hero_Position");
    preview_ = heroPosition->addChild(
        HangarPreview::create(heroPosition->toWorld({0, 0}), *this, [this] { beSureIsShow(); }));
    // Built after the preview, because a choice in the list is passed straight to preview_.
    fighterList_.emplace(*find<ListView>("ListView_Planes"), [this](int id) { changePlaneShow(id); });
    changeExplain(UserData::getInstance()->getCurrHeroId());
    return true;
}

void ReadyScene::bindButtons() {
    onTap("Button_Go", &ReadyScene::menuStartCallback);
    onTap("Button_Back", &ReadyScene::menuCloseCallback);
    onTap("Button_Pack", &ReadyScene::menuPackCallback);
    onTap("Button_ContactUs", &ReadyScene::menuContactUsCallback);
    onTap("Button_Lucky", &ReadyScene::menuLuckyCallback);
    onTap("Button_Weapon", &ReadyScene::menuShowWeaponPopCallBack);
    onTap("Button_Wingman", &ReadyScene::menuShowWingmanPopCallBack);
    onTap("Button_Upgrade", &ReadyScene::menuUpgradeCallBack);
    onTap("Panel_Touch", &ReadyScene::menuUpgradeCallBack);
}

void ReadyScene::decorate() {
    for (const Hint& hint : kHints) {
        find(hint.widget)->runAction(GameHelper::repeatForeverLiquidAction(kHintPause));
    }
    addCenteredFigure(*find("Button_Pack"), kGiftSparkle);
    addCenteredFigure(*find("Image_17"), kConsoleLights);
    addCenteredFigure(*find("Button_ContactUs"), kServiceHeadset);
    addCenteredFigure(*find("Button_Lucky"), kLuckyWheel);
    // Hangs on the scene and not on the button, hence the button's world position.
    addFigure(*this, kGoShine, find("Button_Go")->worldPosition());

    animateHoneycomb(*find("Image_32"), 0);
    animateHoneycomb(*find("Image_32_0"), 180);
    // With Hero_Position at (200, 300) the glow lies at (200, 210). Its files are in the ui
    // folder, so the folder is named.
    addFigure(*find("Panel_Show"), kPadGlow, find("Hero_Position")->getPosition() + kPadOffset, 0,
              folder::kUi);
}

void ReadyScene::onEntryFinished() {
    UserData& user = *UserData::getInstance();
    ++enterCount_;
    updateGold();
    user.calculateUpgradeValues();
    changeExplain(user.getCurrHeroId());
    preview_->showLoadout();
    // Only now, since the fighter's upgrade tracks may have been entered just above.
    beSureIsShow();
    scheduleUpdate();
    showEntryDialog();
}

void ReadyScene::onExit() {
    AndroidInterface::getInstance()->cancelDateRequest();
}

// Background and preview have no schedule of their own here; they move because this passes the
// frame time on.
void ReadyScene::update(float dt) {
    background_->Update(dt);
    preview_->Update(dt);
    // The offer wall may pay after its dialog has closed, when nobody is left to report it.
    if (goldCounter_->getGoldNum() != UserData::getInstance()->getOwnGolds()) updateGold();
}

void ReadyScene::updateGold() {
    goldCounter_->updateGold(UserData::getInstance()->getOwnGolds());
    beSureIsShow();
}

void ReadyScene::beSureIsShow() {
    // Calls the UserData check that belongs to each row of kHints. As the answers can change with
    // gold, loadout or upgrades, this is called after each such change.
    for (const Hint& hint : kHints) find(hint.widget)->setVisible((UserData::getInstance()->*hint.isDue)());
}

void ReadyScene::updateScrollItemShow() {
    fighterList_->updateLocks();
    updateGold();
}

void ReadyScene::changePlaneShow(int heroId) {
    // The recommendation doesn't stop the switch: a fighter not yet bought is still previewed and
    // explained.
    if (!UserData::getInstance()->isBoughtHero(heroId)) showUnBoughtHeroRecommendLayer(heroId);
    preview_->changeHero(heroId);
    changeExplain(heroId);
}

// Fills both bars as a share of the best fighter's values, so damage 30 against a maximum of 120
// shows 25 percent. An unknown id returns early and leaves panel and stored plane as they were.
// The last line stores the plane even if it isn't owned, so leaving has to check ownership
// separately.
void ReadyScene::changeExplain(int heroId) {
    const DataCenter& data = *DataCenter::getInstance();
    const HeroData* fighter = data.lookUpTopHeroData(heroId);
    if (!fighter) return;
    const HeroData& full = data.getMaxHeroData();
    find<ProgressBar>("ProgressBar_Attack")->setPercent(percentOf(fighter->damage, full.damage));
    find<ProgressBar>("ProgressBar_Hp")->setPercent(percentOf(fighter->hp, full.hp));
    showFrame(*find("Image_Name"), fighter->name);
    showFrame(*find("Image_Icon"), fighter->feature);
    UserData::getInstance()->setPlaneID(fighter->id);
}

// Every piece is checked by itself, so a player who owns only the weapon gets just that.
void ReadyScene::armZhanShenSuit() {
    const UserData& user = *UserData::getInstance();
    if (user.isUnlockWingman(kMarsWingmanId)) armWingman(kMarsWingmanId);
    if (user.isUnlockWeapon(kMarsWeaponId)) armWeapon(kMarsWeaponId);
    if (user.isBoughtHero(kMarsHeroId)) preview_->changeHero(kMarsHeroId);
}

}  // namespace zorvanta
