#pragma once

#include "actors/heroes/FreightPlane.h"
#include "actors/heroes/Hero.h"
#include "logic/EnemyManager.h"
#include "logic/GameManager.h"
#include "logic/HeroBulletManager.h"
#include "logic/ItemManager.h"
#include "ui/battle/UIGameLayer.h"

namespace tests {

/// The parts of a battle, for looking at. It keeps them alive after the battle has been left.
struct Battle {
    explicit Battle(zorvanta::GameManager& controller);

    /// The controller's topmost child of that type, or null.
    template <class T>
    T* part() const {
        T* topmost = nullptr;
        for (engine::Node* child : game->getChildren()) {
            if (T* match = dynamic_cast<T*>(child)) topmost = match;
        }
        return topmost;
    }

    engine::Ref<zorvanta::GameManager> game;
    zorvanta::Hero& hero;
    zorvanta::EnemyManager& enemies;
    zorvanta::BulletManager& enemyBullets;
    zorvanta::HeroBulletManager& ourBullets;
    zorvanta::ItemManager& items;
    zorvanta::UIGameLayer& hud;
    /// Null in a level without one.
    zorvanta::FreightPlane* escort;
};

}  // namespace tests
