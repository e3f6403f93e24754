#pragma once

#include <optional>

#include "scene/hangar/FighterList.h"
#include "scene/hangar/HangarPreview.h"
#include "ui/LayoutLayer.h"
#include "ui/dialogs/UIReadyPopLayer.h"

namespace zorvanta {

class ReadyMapLayer;
class UICostItem;

/// The hangar, where the player chooses a fighter and its loadout before a battle. Its parts are in
/// scene/hangar.
class ReadyScene : public LayoutLayer, public ReadyPopLayerProtocol {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    /// A hangar that opens the list of weapons whenever it comes up.
    static Ref<Scene> createSceneWithPopWeaponOn();
    static Ref<ReadyScene> create() { return make<ReadyScene>(); }
    bool init() override;

    /// Shows the player's gold, and what it can buy.
    void updateGold();
    /// Marks the buttons behind which there is something that the player can afford.
    void beSureIsShow();
    /// Shows which fighters are locked, and the gold.
    void updateScrollItemShow();
    /// The tutorial is over: offers the daily sign-in, which it has kept away.
    void guideEndCallback();

    void armWeapon(int id) override { preview_->armWeapon(id); }
    void armWingman(int id) override { preview_->armWingman(id); }
    void unlockWeapon(int) override { updateGold(); }
    void unlockWingman(int) override { updateGold(); }
    /// Puts on as much of the Mars Suit and its equipment as the player owns.
    void armZhanShenSuit();

    // For arrows beside the preview, which the present layout does without.
    void menuLeftHeroCallback() { preview_->stepHero(-1); }
    void menuRightHeroCallback() { preview_->stepHero(1); }

    const HangarPreview& getPreview() const { return *preview_; }
    bool getShowWeaponPopOnEnter() const { return showWeaponPopOnEnter_; }
    void setShowWeaponPopOnEnter(bool show) { showWeaponPopOnEnter_ = show; }

private:
    void onEntryFinished() override;
    void onExit() override;
    void update(float dt) override;

    void bindButtons();
    void decorate();
    void changePlaneShow(int heroId);
    void changeExplain(int heroId);

    // Ways out: hangar/Departures.cpp.
    void menuStartCallback();
    void menuCloseCallback();
    void menuUpgradeCallBack();
    /// Lets a fighter switch end, then leaves if the fighter on show is the player's.
    void leaveWithFighter(void (*leave)());

    // Dialogs: hangar/Dialogs.cpp.
    void showEntryDialog();
    void menuPackCallback();
    void menuShowWeaponPopCallBack();
    void menuShowWingmanPopCallBack();
    void menuContactUsCallback();
    void menuLuckyCallback();
    void showUnBoughtHeroRecommendLayer(int heroId);
    void showLoadout(UIReadyPopLayer::PopType type, int tag);
    void showFreeGold();
    void showRatingRequest();

    /// Of all hangars of this run, returns from the upgrade screen included.
    static inline int enterCount_ = 0;

    ReadyMapLayer* background_ = nullptr;
    UICostItem* goldCounter_ = nullptr;
    HangarPreview* preview_ = nullptr;
    std::optional<FighterList> fighterList_;
    bool showWeaponPopOnEnter_ = false;
};

}  // namespace zorvanta
