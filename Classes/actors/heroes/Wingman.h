#pragma once

#include "actors/heroes/FriendlyPlane.h"
#include "data/EquipmentData.h"
#include "utils/PairInt.h"

namespace zorvanta {

/// The pair of small planes that flies with the fighter; its position is the point between them. Nothing hits
/// it. After a rage it fires the guns of level 3, though its level still reads 4.
class Wingman : public FriendlyPlane {
public:
    /// Null when there is no record for the key, or it is of an unknown type.
    static Ref<Wingman> createWingman(PairInt key, BulletManager* pool);
    /// The record must outlive the wingman.
    static Ref<Wingman> createWingman(const WingmanData& data, BulletManager* pool);
    Wingman(const WingmanData& data, BulletManager* pool)
        : FriendlyPlane(pool, MARK_WINGMAN), wingmanData_(data) {}

    LaserMark laserMark() const override { return LASER_WINGMAN; }

    const WingmanData& getWingmanData() const { return wingmanData_; }
    /// How many seconds a rage lasts.
    float getMaxBaozouTimes() const { return maxBaozouTimes_; }
    void setMaxBaozouTimes(float seconds) { maxBaozouTimes_ = seconds; }

protected:
    /// False when the picture is missing.
    bool initArmatures();

private:
    float rageSeconds() const override { return maxBaozouTimes_; }
    void boostShootCounter() override { changeWeapon(kLevelAfterRage); }

    const WingmanData& wingmanData_;
    float maxBaozouTimes_ = 0;
};

/// The wingman that has guns, one a side for each level.
class AttackWingman : public Wingman {
public:
    using Wingman::Wingman;
    bool init() override;

    LaserMark laserMark() const override;
};

}  // namespace zorvanta
