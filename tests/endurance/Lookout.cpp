/*
 * Watches a player during a long session and gives up as soon as the game is in a state that
 * should not occur. Each look counts newly opened layers, checks the dialogs and the profile, and
 * then compares the progress with that of the look before. The frame of the last change is kept in
 * lastProgress_, from which a standstill can be told.
 */
#include "Lookout.h"

#include <set>

#include "actors/enemies/Enemy.h"
#include "engine/scene/Director.h"
#include "tests/player/Battle.h"
#include "ui/Dialog.h"
#include "ui/battle/UIPauseLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

std::string kindOf(const Node& node) {
    // Drops the namespace: "a::FightScene" becomes "FightScene". Without a colon rfind gives npos,
    // and npos + 1 wraps to 0, so the whole name stays.
    const std::string name = Player::nameOf(typeid(node));
    return name.substr(name.rfind(':') + 1);
}

std::string nameOfBattle(const UserData& user) {
    switch (user.getGameMode()) {
        case GameMode::Normal: return format("level-%02d", user.getClickLevel());
        case GameMode::Boss: return format("boss-%02d", user.getClickBossLevel());
        default: return "endless";
    }
}

}  // namespace

void Lookout::look() {
    noteNewLayers();
    checkDialogs();
    checkProfile();
    const Progress progress = measureProgress();
    // Compared before progress_ is replaced, so place() still names the mark that had been reached
    // earlier.
    if (progress.mark < progress_.mark) player_.giveUp("the tutorial went backwards in " + place());
    // Any difference counts as progress, even a fall in enemyHealth; only an equal measurement
    // leaves lastProgress_ as it was.
    if (std::exchange(progress_, progress) != progress) lastProgress_ = frames_;
}

std::string Lookout::place() const {
    std::string names;
    for (const Layer* layer : player_.findAll<Layer>()) names += kindOf(*layer) + " ";
    return names + format("at guide mark %d", static_cast<int>(progress_.mark));
}

Lookout::Progress Lookout::measureProgress() const {
    Progress progress{.mark = Player::profile().getGuideMark()};
    // A pupil who roams the screens has lost the thread.
    if (progress.mark == GuideMark::Finished) progress.scene = Director::instance().runningScene()->serial();
    // Without a battle the wave and the health keep their defaults. Within one, the health of all
    // current enemies is summed, so a single hit is enough to show progress.
    if (GameManager* game = player_.find<GameManager>()) {
        const EnemyManager& enemies = Battle(*game).enemies;
        progress.wave = enemies.getCurrWaveIndex();
        for (const Enemy* enemy : enemies.getCurrEnemys()) progress.enemyHealth += enemy->getHp();
    }
    return progress;
}

void Lookout::noteNewLayers() {
    for (const Layer* layer : player_.findAll<Layer>()) {
        const std::string kind = kindOf(*layer);
        // A layer that stays open has the same serial at the next look and is not counted again,
        // while one opened later has a higher serial and is.
        if (layer->serial() <= newestOfKind_[kind]) continue;
        newestOfKind_[kind] = layer->serial();
        ++reached_[kind];
        // A battle is counted twice, as a FightScene and under its own name, such as "level-07".
        if (kind == "FightScene") ++reached_[nameOfBattle(Player::profile())];
    }
}

void Lookout::checkDialogs() const {
    std::set<std::string> open;
    for (const Dialog* dialog : player_.findAll<Dialog>()) {
        // A dialog on its way out may overlap with a new one of its kind, and no longer has to
        // hold the battle.
        if (dialog->isClosing()) continue;
        if (!open.insert(kindOf(*dialog)).second) player_.giveUp("a dialog is open twice in " + place());
    }
    const GameManager* game = player_.find<GameManager>();
    if (game && !game->getisPause() && (!open.empty() || player_.sees<UIPauseLayer>())) {
        player_.giveUp("the battle runs on in " + place());
    }
}

void Lookout::checkProfile() const {
    const UserData& user = Player::profile();
    // The smallest of the four tells whether any of them is below zero.
    if (std::min({user.getOwnGolds(), user.getEneryNum(), user.getNukeNum(), user.getGuardNum()}) < 0) {
        player_.giveUp("the player has spent more than they had in " + place());
    }
    // The id 0 stands for no wingman or no weapon, which needs no ownership.
    const bool ownsAll = user.isBoughtHero(user.getCurrHeroId()) &&
                         (user.getCurrWingmanId() == 0 || user.isUnlockWingman(user.getCurrWingmanId())) &&
                         (user.getCurrWeaponId() == 0 || user.isUnlockWeapon(user.getCurrWeaponId()));
    // Ownership matters only while a battle is there; outside one, the current choice may be
    // something not yet owned.
    if (!ownsAll && player_.sees<GameManager>()) player_.giveUp("the player flies what they do not own");
}

}  // namespace tests
