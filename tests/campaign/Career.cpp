/*
 * Works out what a player can own at each point of the campaign and flies missions with it.
 * equippedFor gives a graduate the gold of the earlier levels and lets goShopping spend it,
 * cheapest first, on offers drawn from the user's present state. fly starts a mission, leaves it
 * to an Autopilot and prints the outcome, with stars judged by the thresholds in the game's own
 * data.
 */
#include "Career.h"

#include <iostream>

#include "data/DataCenter.h"
#include "ui/battle/ResultLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

constexpr int kLevelsToAPlace = 3;
constexpr int kFirstWingman = 1;
constexpr int kFirstWeapon = 4;

/// Things to buy, by their price.
using Offers = std::multimap<int, std::function<void()>>;

/// Offers whatever in the table is dearer than the `current` one.
template <class Table>
void offerBetter(Offers& offers, const Table& table, PairInt current, const std::function<void(int)>& buy) {
    for (const auto& [key, goods] : table) {
        // Goods at the same price are skipped as well, which also rules out the current one
        // itself.
        if (goods.unlockGold <= table.at(current).unlockGold) continue;
        // The closure runs after this function has returned, so it holds copies of `buy` and the
        // id.
        offers.emplace(goods.unlockGold, [buy, id = goods.id] { buy(id); });
    }
}

// The offers keep a reference to `user` and describe its present state, so they must not outlive
// it and are out of date after one purchase.
Offers offersTo(UserData& user) {
    const DataCenter& data = *DataCenter::getInstance();
    Offers offers;
    for (const UpgradeType track : kUpgradeTypes) {
        const int level = user.getUserUpgradeLevel(track);
        if (level == UserData::kTopUpgradeLevel) continue;
        // The table is looked up by the level the user has now, so that record holds the cost of
        // the next step.
        offers.emplace(data.getUpgradeDatas().at(UpgradeData::key(track, level)).costGold,
                       [&user, track] { user.upgradeOneLevel(track); });
    }
    offerBetter(offers, data.getWeaponDatas(), user.getCurrWeaponKey(), [&user](int id) {
        user.unlockWeapon(id);
        user.setCurrWeaponId(id);
    });
    offerBetter(offers, data.getWingmanDatas(), user.getCurrWingmanKey(), [&user](int id) {
        user.unlockWingman(id);
        user.setCurrWingmanId(id);
    });
    return offers;
}

}  // namespace

std::string Mission::name() const {
    return format(mode == GameMode::Boss ? "Boss%d" : "Level%d", number);
}

int Mission::campaignLevel() const {
    // Boss 2 belongs to campaign level 2 * 3 + 1 = 7, the one that follows the first six.
    return mode == GameMode::Boss ? number * kLevelsToAPlace + 1 : number;
}

const LevelStarData& Mission::thresholds() const {
    const DataCenter& data = *DataCenter::getInstance();
    return mode == GameMode::Boss ? data.getBossLevelStarData(number) : data.getLevelStarData(number);
}

int Mission::starsFor(const BattleReport& report) const {
    if (!report.won()) return 0;
    // Each comparison adds 0 or 1 to the star for winning. Fractions of a second are dropped, so
    // 90.9 s still meets a limit of 90; a slow win with enough score gets 2.
    return 1 + (static_cast<int>(report.seconds) <= thresholds().time) + (report.score >= thresholds().score);
}

Profile graduate() {
    return veteran().withUpgrade(UpgradeType::Plane, 1).withWingman(kFirstWingman).withWeapon(kFirstWeapon);
}

int goShopping(UserData& user) {
    for (int bought = 0;; ++bought) {
        const Offers offers = offersTo(user);
        // Offers are sorted by price, so if the first is too dear, all the others are too.
        if (offers.empty() || offers.begin()->first > user.getOwnGolds()) return bought;
        offers.begin()->second();
    }
}

Profile equippedFor(int campaignLevel) {
    return graduate().with([campaignLevel](UserData& user) {
        // The level itself is not paid for: level 4 gets the gold of levels 1 to 3, and level 1
        // gets none.
        for (int level = 1; level < campaignLevel; ++level) {
            user.addGolds(
                ResultLayer::goldForScore(DataCenter::getInstance()->getLevelStarData(level).score));
        }
        goShopping(user);
    });
}

BattleReport fly(Player& player, Mission mission, const std::string& label, const Skill& skill) {
    if (mission.mode == GameMode::Boss) {
        player.startBossLevel(mission.number);
    } else {
        player.startLevel(mission.number);
    }
    const BattleReport report = Autopilot(player, skill).play();
    std::cout << format("| %-7s %-10s %d stars, ", mission.name().c_str(), label.c_str(),
                        mission.starsFor(report))
              << report << std::endl;
    return report;
}

}  // namespace tests
