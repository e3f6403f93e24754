#pragma once

#include "logic/BulletManager.h"

namespace zorvanta {

/// The pool of the fighter's and the wingman's bullets.
class HeroBulletManager : public BulletManager, public LatestInstance<HeroBulletManager> {
    using Latest = LatestInstance<HeroBulletManager>;

public:
    static Ref<HeroBulletManager> create(b2World* world) {
        return Latest::remember(make<HeroBulletManager>(world));
    }
    using BulletManager::BulletManager;
    using Latest::getInstance;
    using Latest::removeInstance;
};

}  // namespace zorvanta
