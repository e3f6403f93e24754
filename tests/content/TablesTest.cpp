/*
 * Holds the data tables to the counts, ranges and cross-references that the rules ask for, loads
 * the pictures and layouts they name and looks for their sounds. Records are mostly fetched with
 * at, so a missing one throws and ends its test, while a picture or layout that does not load is
 * reported through the log. The last test loads the layouts found on disk, whether or not a table
 * names them.
 */
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"
#include "tests/content/Content.h"
#include "utils/ResourceNames.h"

namespace tests {
namespace {
using testing::Each;
using testing::Ge;
using testing::SizeIs;

constexpr char kIcons[] = "ui/icons.plist";
constexpr int kWeaponLevels = 4;

TEST_F(Content, FightersWeaponsAndWingmenAreComplete) {
    for (int id = 1; id <= 4; ++id) {
        const HeroData& hero = data.getHeroDatas().at({id, 1});
        EXPECT_GT(hero.hp, 0) << "Heros " << id;
        // The sizes are dropped; the calls are made so that a missing icon is logged.
        for (const std::string& frame : {hero.name, hero.feature}) frameSize(kIcons, frame);
    }
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(format("Weapons %d", id));
        const WeaponData& weapon = data.getWeaponDatas().at({id, 1});
        frameSize(kIcons, weapon.iconName);
        EXPECT_THAT(weapon.damage, SizeIs(kWeaponLevels));
        EXPECT_THAT(weapon.interval, SizeIs(kWeaponLevels));
        EXPECT_THAT(weapon.speed, SizeIs(kWeaponLevels));
        // Steps are whole units, and the rocket deploys at a fraction of its speed.
        constexpr int kRocket = 2;
        // Weapon 2 needs at least 660 at each of its levels, the others 240.
        EXPECT_THAT(weapon.speed, Each(Ge(id == kRocket ? 660 : 240)));
    }
    EXPECT_THAT(data.getWingmanDataMaxLevels(), SizeIs(6));
    for (const auto& [key, wingman] : data.getWingmanDatas()) {
        SCOPED_TRACE(format("Wingmans %d", wingman.id));
        frameSize(kIcons, wingman.iconName);
        EXPECT_EQ(wingman.type, 1);
        // Every record of a wingman has to repeat the price of its first, so it does not matter
        // which one is read.
        EXPECT_EQ(wingman.unlockGold, data.getWingmanDatas().at({wingman.id, 1}).unlockGold);
        EXPECT_THAT(wingman.leftLauncherIds, SizeIs(kWeaponLevels));
        EXPECT_THAT(wingman.rightLauncherIds, SizeIs(kWeaponLevels));
    }
}

TEST_F(Content, UpgradesHaveAllTheirLevelsAndTheTutorialCanPay) {
    const auto& upgrades = data.getUpgradeDatas();
    for (int level = 0; level <= 5; ++level) {
        for (const UpgradeType track : kUpgradeTypes) {
            // Names the missing record and stops, where at in the lookups below would only throw.
            ASSERT_TRUE(upgrades.contains(UpgradeData::key(track, level)))
                << int(track) << ", level " << level;
        }
        for (const UpgradeType track : {UpgradeType::Shield, UpgradeType::Bomb}) {
            EXPECT_GE(upgrades.at(UpgradeData::key(track, level)).value2, 2) << "cool-down, level " << level;
        }
    }
    // These two caps are the most that the first plane upgrade and the first wingman may cost.
    EXPECT_LE(upgrades.at(UpgradeData::key(UpgradeType::Plane, 0)).costGold, 1000);
    EXPECT_LE(data.getWingmanDatas().at({1, 1}).unlockGold, 7000);
}

TEST_F(Content, ItemsAreWhatTheRulesTakeThemFor) {
    const auto& items = data.getItemDatas();
    for (const int id : {1, 2, 3, 8, 9, 10}) EXPECT_EQ(items.at(id).type, ITEM_DIAMOND) << id;
    EXPECT_EQ(items.at(4).type, ITEM_WEAPON_UP);
    for (const auto& [id, item] : items) {
        // Diamonds are single frames of a sheet; other items are armatures that loop a movement of
        // their own name.
        if (item.type == ITEM_DIAMOND) {
            frameSize("items/items.plist", item.aniName);
        } else {
            expectMovement(armature(folder::kAnimates, item.aniName), item.aniName, Ending::Loops);
        }
    }
}

TEST_F(Content, EveryLevelHasItsStarsAndAMapThatCoversTheTallestScreen) {
    const auto check = [](const MapData& map, const LevelStarData& stars) {
        SCOPED_TRACE(format("level %d over %s", map.id, map.bgImage.c_str()));
        EXPECT_GT(stars.time, 0);
        EXPECT_GT(stars.score, 0);
        expectSound(map.sound);
        const Texture* ground = TextureCache::instance().load("maps/" + map.bgImage);
        EXPECT_TRUE(ground && ground->size().width >= Stage::kWidth);
        for (const std::string& layer : {map.midLayer, map.fgLayer}) {
            EXPECT_GE(loadLayout("maps/" + layer)->getContentSize().height, kTallestScreen) << layer;
        }
    };
    for (int id = 1; id <= kCampaignLevels; ++id)
        check(data.getLevelMapDatas().at(id), data.getLevelStarData(id));
    for (int id = 1; id <= kBossLevels; ++id)
        check(data.getBossLevelMapDatas().at(id), data.getBossLevelStarData(id));
}

TEST_F(Content, TheStoryUsesEveryMomentAndNobodySpeaksTwiceInARow) {
    using enum StoryType;
    for (const StoryType moment : {Start, End, Boss, ProtectStart, ProtectFail, ProtectHalfHealth}) {
        int dialogues = 0;
        for (int level = 1; level <= kCampaignLevels; ++level) {
            if (!data.isHaveStory(level, moment)) continue;
            SCOPED_TRACE(format("Storys, level %d, type %d", level, int(moment)));
            ++dialogues;
            // Relies on the order of StoryType: the moments from ProtectStart on need a protect
            // mission, those before it do not.
            EXPECT_TRUE(moment < ProtectStart || data.isHaveProtectMission(level));
            // No valid speaker has the number 0, so the first line of a dialogue passes the
            // comparison.
            int lastSpeaker = 0;
            for (const StoryData& line : data.getStoryDataByLevelAndType(level, moment)) {
                EXPECT_TRUE(line.speaker >= 1 && line.speaker <= 10) << line.content;
                EXPECT_NE(line.speaker, lastSpeaker) << line.content;
                lastSpeaker = line.speaker;
                // size counts bytes, so in UTF-8 a character outside ASCII uses up two to four of
                // the 120.
                EXPECT_LE(line.content.size(), 120) << line.content;
            }
        }
        // Counted over all levels, so a moment may be absent from most of them but not from all.
        EXPECT_GT(dialogues, 0) << "type " << int(moment);
    }
}

TEST_F(Content, EveryLayoutLoads) {
    for (const std::string& file : filesIn("", ".json")) {
        // styles.json shares the extension but is not loaded as a layout. The .ExportJson files do
        // not come up, since extensions are compared whole.
        if (!file.ends_with("styles.json")) loadLayout(file);
    }
}

}  // namespace
}  // namespace tests
