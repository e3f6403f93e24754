#pragma once

#include <functional>
#include <map>

#include "actors/ActorProtocols.h"

namespace zorvanta {

class BulletManager;
class Hero;
class Weapon;
class Wingman;

/// The chosen fighter, wingman and secondary weapon, flying on the spot and firing through their weapon
/// levels in turn. They are the battle's own actors, without a world to hit anything in. Each is made once
/// and then only hidden and shown; an id without a record logs an error and shows nothing.
class HangarPreview : public Node, public WeaponProtocol {
public:
    using Callback = std::function<void()>;

    /// `origin` is where the preview will stand on the stage. Level-up effects play on `screen`.
    static Ref<HangarPreview> create(Vec2 origin, Node& screen, Callback onSwitched) {
        return make<HangarPreview>(origin, screen, std::move(onSwitched));
    }
    HangarPreview(Vec2 origin, Node& screen, Callback onSwitched)
        : origin_(origin), screen_(screen), onSwitched_(std::move(onSwitched)) {}
    bool init() override;

    /// Brings on the profile's wingman and weapon, and starts from the first weapon level.
    void showLoadout();
    void Update(float dt);

    // These four do nothing during a switch, and store the choice in the profile.

    void armWeapon(int id);
    void armWingman(int id);
    /// The old fighter leaves upward as the new one rises into its place.
    void changeHero(int id);
    /// Slides to the next (1) or the previous (-1) fighter of the table.
    void stepHero(int direction);

    /// Runs the action now, or at the end of the switch under way. Only the latest one waits.
    void whenSettled(Callback action);

    /// 0 when there is no fighter to show.
    int getHeroId() const;
    Hero* getHero() const { return hero_; }
    Wingman* getWingman() const { return wingman_; }
    Weapon* getWeapon() const { return weapon_; }
    int getCurrLevel() const { return currLevel_; }

    Node* getWeaponTarget() override { return nullptr; }
    Node* getHeroNode() override;

private:
    // The planes: PreviewPlanes.cpp.
    Hero* initHero(int id);
    Wingman* initWingman(int id);
    Weapon* initWeapon(int id);
    bool showWingman(int id);
    bool showWeapon(int id);

    bool beginSwitch(int id, Vec2 slide);
    void moveHeroEnd();
    void resetPreview();
    void setLevel(int level);
    void playLevelEffect() const;
    void updateLevel(float dt);

    Vec2 origin_;
    Node& screen_;
    Callback onSwitched_;
    Callback whenSettled_;

    BulletManager* bullets_ = nullptr;
    std::map<int, Hero*> heroes_;
    std::map<int, Wingman*> wingmen_;
    std::map<int, Weapon*> weapons_;
    Hero* previousHero_ = nullptr;
    Hero* hero_ = nullptr;
    Wingman* wingman_ = nullptr;
    Weapon* weapon_ = nullptr;

    int currLevel_ = 1;
    float levelTime_ = 0;
    bool switching_ = false;
};

}  // namespace zorvanta
