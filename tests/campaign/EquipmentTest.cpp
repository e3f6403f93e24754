/*
 * Measures the damage a second of weapons, wingmen and fighters against the same swaying target
 * and checks that a higher price buys more. Each test creates a Player whose device has two extra
 * paths, applies one profile after another and calls firepower for each. The figures are thus
 * comparable only while the target, paths and duration stay the same for every call.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "Career.h"
#include "data/DataCenter.h"

namespace tests {
namespace {

using namespace zorvanta;

/// The damage a second that the armed fighter deals at weapon level 3, from below a broad, unarmed target
/// that sways.
float firepower(Player& player, const std::string& label) {
    constexpr float kSeconds = 20;
    // Replaces the level's waves, so it has to happen before the level starts. With a million hp
    // the target outlasts the 20 s unless it takes about 50000 damage a second.
    player.writeFile("Data/levels/Level1.xml",
                     R"(<Waves><Enemy waveId="1" isMain="1" hp="1000000" aniName="boss1" moveType="3"
                                      moveParams="900:500:901:6000"/></Waves>)");
    player.startLevel(1);
    const Battle battle(player.waitFor<GameManager>());
    Autopilot autopilot(player);
    autopilot.playUntil([&] { return !battle.enemies.getCurrEnemys().empty(); });
    battle.game->addWeaponLevel(2, "", {});
    // Two seconds of play let the fire of the raised weapon take effect before the first hp
    // reading.
    autopilot.play(2);

    const Enemy& target = *battle.enemies.getCurrEnemys().back();
    const int before = target.getHp();
    autopilot.play(kSeconds);
    const float damage = static_cast<float>(before - target.getHp()) / kSeconds;
    std::cout << format("| %-24s %4.0f damage a second\n", label.c_str(), damage);
    return damage;
}

// The ids 900 and 901 are the ones that the target's moveParams name: it flies in along the first
// and sways along the second.
const Device kRange = {.additions = {{"Paths", R"(<Path id="900" startPos="240:900" points="0:0,0:-340"/>
                                                  <Path id="901" points="0:0,80:0,0:0,-80:0,0:0"/>)"}}};

/// Arms each record of the table in turn, from the cheapest up.
template <class Table>
void expectDearerIsStronger(Player& player, const Table& table, Profile (Profile::*arm)(int) const) {
    // Sorts by price. Of several records with the same price only the first is kept and tested.
    std::map<int, PairInt> byPrice;
    for (const auto& [key, goods] : table) byPrice.emplace(goods.unlockGold, key);
    const float alone = firepower(player, "fighter alone");
    float cheaper = 0;
    for (const auto& [price, key] : byPrice) {
        (veteran().*arm)(key.first).applyTo(player.profile());
        const float added = firepower(player, table.at(key).name) - alone;
        // Must beat the previous item by 5%, and the fighter's own damage sets a floor of 10%.
        // With 200 alone and 60 from the previous item, more than 63 is needed; the first item
        // needs more than 20.
        EXPECT_GT(added, std::max(1.05f * cheaper, 0.1f * alone)) << table.at(key).name;
        cheaper = added;
    }
}

TEST(EquipmentBalance, DearerWeaponsAreStronger) {
    Player player(veteran(), kRange);
    expectDearerIsStronger(player, DataCenter::getInstance()->getWeaponDatas(), &Profile::withWeapon);
}

TEST(EquipmentBalance, DearerWingmenAreStronger) {
    Player player(veteran(), kRange);
    expectDearerIsStronger(player, DataCenter::getInstance()->getWingmanDatas(), &Profile::withWingman);
}

TEST(EquipmentBalance, TheFreeFightersAreAMatchAndTheDearOneIsStronger) {
    Player player(veteran(), kRange);
    std::map<int, float> damage;
    for (const int id : {1, 2, 3, 4}) {
        veteran().withFighter(id).applyTo(player.profile());
        damage[id] = firepower(player, format("fighter %d", id));
    }
    // Id 3 is measured but left out of this comparison. If the strongest of the three deals 200,
    // the weakest must exceed 160 and the dear fighter 220.
    const auto [weakest, strongest] = std::minmax({damage[1], damage[2], damage[4]});
    EXPECT_GT(weakest, 0.8f * strongest);
    EXPECT_GT(damage[UserData::kBaoFengHeroId], 1.1f * strongest);
}

}  // namespace
}  // namespace tests
