#pragma once

#include <functional>
#include <optional>

#include "actors/ActorProtocols.h"
#include "data/LevelData.h"
#include "engine/scene/Layer.h"
#include "logic/BattleProtocols.h"
#include "logic/GuideMark.h"
#include "logic/MyContactListener.h"
#include "logic/battle/FieldHold.h"

namespace zorvanta {

class Bullet;
class BulletManager;
class ControlLayer;
class EffectManager;
class EnemyManager;
class FreightPlane;
class Hero;
class HeroBulletManager;
class ItemManager;
class LessonDialog;
class MapLayer;
class UIGameLayer;
class Weapon;
class WeaponBullet;
class Wingman;

/// The controller of one battle. It builds the battle, runs its frame, and is the one object to which
/// actors, HUD and dialogs report. Each group of its rules has a file in logic/battle.
class GameManager : public Layer,
                    public ItemProtocol,
                    public HeroProtocol,
                    public EnemyProtocol,
                    public UIGameLayerProtocol,
                    public EffectProtocol,
                    public WeaponProtocol,
                    public ResurrectionDelegate,
                    public DamageProtocol {
public:
    /// A battle has one outcome: the first stands. Dying is none, as long as the player may revive.
    enum class Outcome { Open, Won, EscortLost, GivenUp };

    static Ref<GameManager> create(b2World* world) { return make<GameManager>(world); }
    explicit GameManager(b2World* world) : phyWorld_(world) {}
    /// Builds the battle that the profile asks for, paused until the HUD calls `startGame`.
    bool init() override;

    /// One frame, after the world has been stepped.
    void Update(float step);

    b2World* getPhyWorld() const { return phyWorld_; }
    bool getisPause() const { return isPause_; }
    bool getisWin() const { return outcome_ == Outcome::Won; }
    Outcome getOutcome() const { return outcome_; }

    bool isHeroAlive() override;
    Node* getHeroNode() override;
    /// The enemy that came last.
    Node* getWeaponTarget() override;

    // Flows.cpp: start, pause, boss, map change.

    void startGame() override;
    void pauseGame() override;
    void resumeGame() override;
    void showBossWarning() override;
    void bossWarningCallBack() override;
    void onBeforeBossAngar() override;
    void onAfterBossAngar() override;
    void showBossBloodBar() override;
    void updateBossBloodPercent(float percent) override;
    void showBombWarning(float x, const std::function<void()>& launch) override;
    bool changingMap() const override;
    void changeMap(int from, int to, const std::function<void()>& done) override;
    void checkIfGoldPlaneThenEnterDiamondScene(Enemy* enemy) override;

    // Endings.cpp: win, death, revive, giving up.

    void winCallBack() override;
    void heroHurt() override;
    void heroDead() override;
    void heroRelive() override;
    void heroCancelRelive() override;

    // Collisions.cpp

    void laserHurt(AirPlane* target, LaserMark mark, const BulletData& laser, Vec2 point) override;

    // PickUps.cpp, with the N-bomb and the shield.

    void addWeaponLevel(int levels, const std::string& wordAniName, Vec2 position) override;
    void addDiamond(int value) override;
    void addHealth(int percent) override;
    void addGuard(float seconds) override;
    void addGold(int value) override;
    void changeWeaponLevel(int level) override;
    void useNuke() override;
    void useGuard() override;
    void guardOver() override;

protected:
    ~GameManager() override;

private:
    // GameManager.cpp
    void updateActors(float step);
    void makeWingmanFollowHero(float step);
    /// Lets our side fire, or not, as the state of the battle has it.
    void updateFire();
    void clearAllBullets();
    void updateHealthBar();
    /// An action and not a timer, so that a pause holds it.
    void runLater(float seconds, std::function<void()> callback);
    static void playSound(const char* name);
    /// Nothing in the other modes, which have no stories, missions or level statistics.
    static std::optional<int> campaignLevel();
    static bool hasStory(StoryType type);
    /// Goes on at once when the level has no such story.
    static void tellStory(Node* parent, StoryType type, const std::function<void()>& then);
    static void returnToFront();

    // Setup.cpp
    bool addLayers();
    void addHero();
    void addEquipment();
    void addManagers();

    // Flows.cpp
    void heroEnterGame();
    void flyHeroIn();
    void resumeNow();
    bool isOnField(const Node& node) const;
    void resumeShoot() { onAfterBossAngar(); }
    void enterDiamondScene();

    // Endings.cpp
    void endBattle(Outcome outcome);
    void waitForGetAllItems();
    void showWinLayer();
    void showResults();
    void setPlanesVisible(bool visible);
    void deadLine();
    void ReliveAction();

    // Escort.cpp
    void addEscort();
    void hurtEscort(int damage);
    void protectHalfHealthTip();
    void protectMissionExplosion();
    void protectMissionFailed() { returnToFront(); }

    // Collisions.cpp
    /// Whether anything can be hurt now.
    bool isInPlay() const;
    void checkCollisions();
    void applyContact(const MyContact& contact);
    void bulletHitsEnemy(Bullet& bullet, Enemy& enemy);
    void weaponHitsEnemy(WeaponBullet& bullet, Enemy& enemy);
    void bulletHitsHero(Bullet& bullet);
    void enemyRamsHero(Enemy& enemy);
    void bulletHitsEscort(Bullet& bullet);
    void enemyRamsEscort(Enemy& enemy);
    void handleKill(Enemy& enemy);
    void scoreKill(Enemy& enemy);

    // PickUps.cpp
    /// Widens the ring of a spent shield, while there is one.
    void guardScaling(float elapsed);

    // Tutorial.cpp
    /// True when the tutorial has taken the frame.
    bool runTutorial();
    /// Holds the waves back, and says whether the last enemy has gone.
    bool clearSkyForLesson();
    void openLesson(const Ref<LessonDialog>& lesson, GuideMark open);
    void pointAtButton(GuideMark step);
    void passButtonStep(GuideMark step, GuideMark passed);

    b2World* phyWorld_;
    MyContactListener contactListener_;
    FieldHold hold_;
    Outcome outcome_ = Outcome::Open;
    bool isPause_ = false;
    /// Our side holds its fire while a boss is announced or transforms.
    bool bossTruce_ = false;
    bool diamondSceneDue_ = false;

    MapLayer* mapLayer_ = nullptr;
    UIGameLayer* gameLayer_ = nullptr;
    BulletManager* bulletManager_ = nullptr;
    HeroBulletManager* heroBulletManager_ = nullptr;
    EffectManager* lowerEffectManager_ = nullptr;
    EffectManager* upperEffectManager_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    EnemyManager* enemyManager_ = nullptr;
    Hero* hero_ = nullptr;

    // These may be null.
    ControlLayer* controlLayer_ = nullptr;
    Wingman* wingman_ = nullptr;
    Weapon* weapon_ = nullptr;
    FreightPlane* freightPlane_ = nullptr;
    Node* guardRing_ = nullptr;
};

}  // namespace zorvanta
