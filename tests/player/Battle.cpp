/*
 * Looks up the parts of a running battle once, among the controller's children, and keeps
 * references to them.
 */
#include "tests/player/Battle.h"

namespace tests {
using namespace zorvanta;

// `game` must be initialised first, because part() searches its children. Only the escort may be
// missing.
Battle::Battle(GameManager& controller)
    : game(&controller),
      hero(static_cast<Hero&>(*controller.getHeroNode())),
      enemies(*part<EnemyManager>()),
      enemyBullets(*part<BulletManager>()),
      ourBullets(*part<HeroBulletManager>()),
      items(*part<ItemManager>()),
      hud(*part<UIGameLayer>()),
      escort(part<FreightPlane>()) {}

}  // namespace tests
