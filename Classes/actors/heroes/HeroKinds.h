// The five kinds of fighter.
#pragma once

#include "actors/heroes/Hero.h"

namespace zorvanta {

/// Banks of forward guns, which fall into step again whenever the level is set.
class Hero1 : public Hero {
public:
    using Hero::Hero;
    void setCurrWeaponLevel(int level) override;

private:
    void mountGuns() override;
};

/// One gun for each level.
class Hero2 : public Hero {
public:
    using Hero::Hero;

private:
    void mountGuns() override;
};

/// Guns that aim by themselves, some of which serve several levels.
class Hero3 : public Hero {
public:
    using Hero::Hero;
    Vec2 getAutoShootDirection(const Node*) const override { return directionToNearestEnemy(); }

private:
    void mountGuns() override;
};

/// A centre gun between more and more side guns.
class Hero4 : public Hero {
public:
    using Hero::Hero;

private:
    void mountGuns() override;
};

/// Any other fighter: its record names one gun for each level, and those can aim.
class HeroPL : public Hero {
public:
    using Hero::Hero;
    Vec2 getAutoShootDirection(const Node*) const override { return directionToNearestEnemy(); }

private:
    void mountGuns() override { mountGunPerLevel(getHeroData().launcherIds, Vec2(0)); }
};

}  // namespace zorvanta
