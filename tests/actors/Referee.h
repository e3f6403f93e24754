/*
 * Plays the battle's side of the actor protocols for the tests and changes nothing in return. Most
 * calls become short texts in reports_, in the order they arrive, and take() hands them over and
 * starts an empty list. Laser hits and puffs are kept apart from the reports. Calls that carry a
 * callback store it in pending, so the test decides when the warning or the map change ends.
 */
#pragma once

#include <string>
#include <vector>

#include "actors/ActorProtocols.h"

namespace tests {
using namespace zorvanta;

/// Stands where the battle's controller does, and only writes down what it is told.
class Referee : public ItemProtocol,
                public HeroProtocol,
                public EnemyProtocol,
                public WeaponProtocol,
                public DamageProtocol,
                public BulletEffectProtocol {
public:
    // Holds a plain pointer, so a hit should be read while its plane still exists.
    struct LaserHit {
        AirPlane* plane;
        LaserMark mark;
        Vec2 point;
    };

    /// The reports since the last call.
    std::vector<std::string> take() { return std::exchange(reports_, {}); }

    // The text and the position are dropped; only the number of levels reaches the report.
    void addWeaponLevel(int levels, const std::string&, Vec2) override { note(format("power %d", levels)); }
    void addDiamond(int value) override { note(format("diamond %d", value)); }
    void addHealth(int percent) override { note(format("health %d", percent)); }
    void addGuard(float seconds) override { note(format("guard %g", seconds)); }
    void addGold(int value) override { note(format("gold %d", value)); }

    void heroHurt() override { note("hurt"); }
    void heroDead() override { note("dead"); }
    void guardOver() override { note("guard over"); }
    void changeWeaponLevel(int level) override { note(format("level %d", level)); }

    void onBeforeBossAngar() override { note("rage begins"); }
    void onAfterBossAngar() override { note("rage ends"); }
    void showBossWarning() override { note("boss warning"); }
    void showBossBloodBar() override { note("boss bar"); }
    // %g leaves out trailing zeros, so 50.0 is reported as "50%".
    void updateBossBloodPercent(float percent) override { note(format("%g%%", percent)); }
    void winCallBack() override { note("win"); }
    bool changingMap() const override { return false; }
    // Does not call launch. It waits in pending until a test runs it, and a second warning or a
    // map change before that replaces it.
    void showBombWarning(float x, const std::function<void()>& launch) override {
        note(format("missile at %g", x));
        pending = launch;
    }
    void changeMap(int from, int to, const std::function<void()>& done) override {
        note(format("stages %d-%d", from, to));
        pending = done;
    }

    // Null until a test sets it, which stands for a battle without a target.
    Node* getWeaponTarget() override { return target; }
    Node* getHeroNode() override { return hero; }

    // Goes to its own list, which take() neither returns nor empties.
    void laserHurt(AirPlane* plane, LaserMark mark, const BulletData&, Vec2 point) override {
        laserHits.push_back({plane, mark, point});
    }
    void checkIfGoldPlaneThenEnterDiamondScene(Enemy*) override { note("nuked"); }
    // Only counted, so that cleared bullets do not turn up between the reports a test lists.
    void playBulletClearEffect(Vec2) override { ++puffs; }

    Node* target = nullptr;
    Node* hero = nullptr;
    /// The end of the last missile warning or map change.
    std::function<void()> pending;
    std::vector<LaserHit> laserHits;
    int puffs = 0;

private:
    void note(std::string report) { reports_.push_back(std::move(report)); }

    std::vector<std::string> reports_;
};

}  // namespace tests
