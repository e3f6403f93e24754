/*
 * Checks how the game's XML tables become the records that DataCenter hands out. A test writes
 * small tables into a sandbox that starts with none, has DataCenter load them, and compares whole
 * records field by field, so conversions, defaults and the handling of odd input all show. General
 * tables come in through loadData, while the waves of a level have a loader for each kind of level
 * and are read back with getLevelData. DataCenter is one shared object, so a load has to replace
 * what the previous one left.
 */
#include <gmock/gmock.h>

#include "data/DataCenter.h"
#include "tests/game-support/Sandbox.h"
#include "tests/support/LogWatch.h"

namespace {
using namespace zorvanta;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using tests::Sandbox;

struct Tables : testing::Test {
    // Writes one table, then loads the whole set. A test that needs two writes the first with
    // writeTable and passes the last one here, since a table written after loadData would not be
    // read by it.
    void load(const std::string& name, std::string_view records) {
        sandbox.writeTable(name, records);
        data.loadData();
    }

    /// Each spawn as its wave and its score.
    std::vector<std::pair<int, int>> spawns() {
        std::vector<std::pair<int, int>> all;
        for (const auto& [number, wave] : data.getLevelData()) {
            for (const WaveData& spawn : wave) {
                // The wave number is held twice, as the key and in the spawn. Endless stages are
                // renumbered on loading, and this catches a change to just one of the two.
                EXPECT_EQ(spawn.waveId, number);
                all.emplace_back(number, spawn.score);
            }
        }
        return all;
    }

    Sandbox sandbox{Sandbox::Tables::Empty};
    DataCenter& data = *DataCenter::getInstance();
};

TEST_F(Tables, ALaterRecordReplacesAnEarlierOneWhole) {
    // Both records have id 1, and the 90 of the first is gone from the result, so records are
    // replaced and not merged. "Time" does not count as "time", because attribute names are
    // case-sensitive.
    load("LevelStars", R"(<a id="1" time="90" score="5000"/> <b id="1" score="7" Time="3" other="4"/> <c/>)");
    EXPECT_THAT(data.getLevelStarData(1), FieldsAre(1, 0, 7, 0));
    EXPECT_THAT(data.getLevelStarData(0), FieldsAre(0, 0, 0, 0));
}

TEST_F(Tables, Bullets) {
    load("Bullets", R"(<b id="1" type="8:1:50" damage="30" bulletPicName="a.png|b.png" anchorPos="50:25"
                          collisionSize="6:12" hitAniName="spark" hitSoundId="ping"/>
                       <b id="2" type="" bulletPicName="" hitSoundId="0"/>)");
    // The type "8:1:50" gives both its first number, 8, and the full list. The picture names are
    // split at the bar and the first is also kept by itself, while the anchor is in percent, so
    // 50:25 becomes (0.5, 0.25).
    EXPECT_THAT(data.getBulletDatas().at(1),
                FieldsAre(1, 8, ElementsAre(8, 1, 50), 30, "a.png", ElementsAre("a.png", "b.png"),
                          Vec2(0.5f, 0.25f), Size{6, 12}, "spark", true, "ping"));
    EXPECT_THAT(data.getBulletDatas().at(2),
                FieldsAre(2, 0, IsEmpty(), 0, "", IsEmpty(), Vec2(0), Size{}, "", false, "0"));
}

TEST_F(Tables, Launchers) {
    load("Launchers", R"(<l id="1" type="3" params="11::14" speedFactor="100:1500:300" beforeWaitTime="250"
                            afterWaitTime="1500" followHero="1" bulletId="9" animationId="2" sound="pew"/>
                         <l id="2" speedFactor="100:1500" followHero="2" sound="0"/>
                         <l id="3" speedFactor="1:2:3:4"/>)");
    const auto& launchers = data.getLauncherDatas();
    // An empty part of a list counts as 0, so "11::14" has three entries. In speedFactor the first
    // part is multiplied by 100, the second goes from milliseconds to seconds and the third is
    // divided by 100: 100:1500:300 gives 10000, 1.5 and 3.
    EXPECT_THAT(launchers.at(1), FieldsAre(1, 3, ElementsAre(11, 0, 14), 10000, 1.5f, 3, 0.25f, 1.5f, true, 9,
                                           2, true, "pew"));
    EXPECT_THAT(launchers.at(2), FieldsAre(2, 0, IsEmpty(), 10000, 1.5f, -1, 0, 0, false, 0, 0, false, "0"));
    // With two parts the third value falls back to -1, but four parts are not accepted at all, and
    // the launcher gets 0, 0 and -1.
    EXPECT_THAT(launchers.at(3), FieldsAre(3, 0, IsEmpty(), 0, 0, -1, 0, 0, false, 0, 0, false, ""));
}

TEST_F(Tables, PathsAndItems) {
    sandbox.writeTable("Paths", R"(<p id="1" startPos="-40:900" points="0:0,100:200,,50:50"/>)");
    load("Items", R"(<i id="4" type="2" value="5" pickupDistance="30" wordAniName="0" aniName="gem"/>)");
    // The gap between the two commas still makes a point, at the origin, so the later points keep
    // their places in the path.
    EXPECT_THAT(data.getPathDatas().at(1),
                FieldsAre(1, Vec2(-40, 900), ElementsAre(Vec2(0), Vec2(100, 200), Vec2(0), Vec2(50, 50))));
    // The pickup distance is stored squared, 30 * 30 = 900, and a wordAniName of "0" becomes an
    // empty name.
    EXPECT_THAT(data.getItemDatas().at(4), FieldsAre(4, ITEM_WEAPON_UP, 5, 900, "", "gem"));
}

TEST_F(Tables, WeaponsAreAlwaysAtLevelOne) {
    load("Weapons", R"(<w id="2" level="3" name="n" desc="d" iconName="i" unlockGold="9" damage="1:2"
                          speed="3:4" interval="500:250"/>)");
    // The key is id and level, and the level is 1 although the record says 3. Intervals go from
    // milliseconds to seconds.
    EXPECT_THAT(data.getWeaponDatas().at({2, 1}), FieldsAre(2, "n", "d", "i", 9, ElementsAre(1, 2),
                                                            ElementsAre(3, 4), ElementsAre(0.5f, 0.25f)));
}

TEST_F(Tables, HighestLevelsAndTheScaleOfTheHangarsBars) {
    sandbox.writeTable("Wingmans", R"(<w id="2" level="3"/> <w id="2" level="1"/> <w id="5" level="0"/>)");
    load("Heros",
         R"(<h id="1" level="1" hp="800" damage="40"/> <h id="1" level="2" hp="1200" damage="20"/>)");
    // The highest level wins wherever it stands in the table, here before the lower one. A fighter
    // with nothing but level 0 still gets an entry.
    EXPECT_THAT(data.getWingmanDataMaxLevels(), ElementsAre(Pair(2, 3), Pair(5, 0)));
    EXPECT_THAT(data.getHeroDataMaxLevels(), ElementsAre(Pair(1, 2)));
    // Each maximum is taken over all records separately and raised by 15 percent: hp is 1200 *
    // 1.15 = 1380 from level 2, and damage is 40 * 1.15 = 46 from level 1.
    EXPECT_EQ(data.getMaxHeroData().hp, 1380);
    EXPECT_EQ(data.getMaxHeroData().damage, 46);
}

TEST_F(Tables, StoriesKeepTheirLinesInOrder) {
    sandbox.writeTable("LevelMissions", R"(<m level="5" type="1" extra="800"/>)");
    load("Storys", R"(<s level="2" type="1" position="1" speaker="4" content="b &amp; c"/>
                      <s level="3" type="2"/> <s level="2" type="1" content="a"/>)");
    // The lines come back in table order and are not sorted by position: the one at position 1
    // stays ahead of the one at 0.
    EXPECT_THAT(data.getStoryDataByLevelAndType(2, StoryType::Start),
                ElementsAre(FieldsAre(2, StoryType::Start, 1, 4, "b & c"),
                            FieldsAre(2, StoryType::Start, 0, 0, "a")));
    EXPECT_TRUE(data.isHaveEndStory(3));
    EXPECT_FALSE(data.isHaveStartStory(3));
    EXPECT_FALSE(data.isHaveProtectMission(2));
    EXPECT_EQ(data.getLevelMissionDataByLevelAndType(5, MissionType::Protect).extra, "800");
}

TEST_F(Tables, ARepeatedAttributeTakesItsLaterValue) {
    // The input also covers what a simple scan for tags would get wrong: a record inside a
    // comment, a ">" inside a quoted value, single quotes, and spaces or a line break around an
    // attribute. The last record ends with level 3, so it belongs to that level and not to level
    // 2.
    load("Storys", R"(<!-- <s level="9" level="9"/> -->
                      <s level="2" type="1" content="a > b" speaker="4" content='later' position="1"/>
                      <s level="2" type="1" position="2"
                         position = "3" content="&quot;"/><s level="2" type="1" level="3"></s>)");
    EXPECT_THAT(data.getStoryDataByLevelAndType(2, StoryType::Start),
                ElementsAre(FieldsAre(2, StoryType::Start, 1, 4, "later"),
                            FieldsAre(2, StoryType::Start, 3, 0, "\"")));
    EXPECT_TRUE(data.isHaveStartStory(3));
}

TEST_F(Tables, ASpawnRecord) {
    sandbox.writeTable("bossLevels/Level2", R"(
        <e waveId="1" isMain="2" interval="1500" hp="70" collisionSelfDamage="3" collisionDamage="4" score="5"
           aniName="boss" deathAniName="bang" moveType="5" moveParams="0" fallItems="0" launcherPos="1:2"
           launcherIds="5,6::7" angarLauncherPos="0" angarLauncherIds="0"/>)");
    data.loadBossLevelData(2);
    const WaveData& spawn = data.getLevelData().at(1).at(0);
    // A "0" means an empty list for fallItems and the two angar attributes, but a real entry for
    // moveParams. Launcher ids are grouped by colons and then split by commas, so "5,6::7" gives
    // three groups, the middle one empty.
    EXPECT_THAT(spawn,
                FieldsAre(1, 2, 1.5f, 70, 3, 4, 5, "boss", "bang", MoveType::Boss, ElementsAre(0), IsEmpty(),
                          ElementsAre(1, 2), ElementsAre(ElementsAre(5, 6), IsEmpty(), ElementsAre(7)),
                          IsEmpty(), IsEmpty()));
    EXPECT_TRUE(spawn.isGoldPlane());
    EXPECT_FALSE(spawn.isMain());
}

TEST_F(Tables, ALevelReplacesTheWavesAndListsEachArmatureOnce) {
    sandbox.writeTable("levels/Level1", R"(<e waveId="9" aniName="old"/>)");
    sandbox.writeTable("levels/Level2",
                       R"(<e waveId="3" score="1" aniName="a"/> <e waveId="1" score="2" aniName="b"/>
                                           <e waveId="3" score="3" aniName="a"/>)");
    // The animations are worked out after each load, from the waves held at that moment. Wave 9
    // and "old" must both be gone after the second round.
    for (const int level : {1, 2}) {
        data.loadLevelData(level);
        data.calculateCurrLevelDataAnimations();
    }
    EXPECT_THAT(spawns(), ElementsAre(Pair(1, 2), Pair(3, 1), Pair(3, 3)));
    EXPECT_THAT(data.getLevelLoadAniDatas(), ElementsAre("flights/a.ExportJson", "flights/b.ExportJson"));
}

TEST_F(Tables, EndlessStagesAreNumberedOn) {
    sandbox.writeTable("endlessLevels/Level1", R"(<e waveId="1" score="1"/> <e waveId="2" score="2"/>)");
    sandbox.writeTable("endlessLevels/Level2", "");
    sandbox.writeTable("endlessLevels/Level3", R"(<e waveId="2" score="3"/> <e waveId="5" score="4"/>)");
    sandbox.writeTable("endlessLevels/Level4", R"(<e waveId="1" score="5"/>)");
    data.loadEndlessLevelData(1, 4);
    // A stage's waves are shifted by the last wave number before it. Stage 1 ends at 2, the empty
    // stage 2 changes nothing, stage 3 turns 2 and 5 into 4 and 7, and stage 4 starts at 8.
    EXPECT_THAT(spawns(), ElementsAre(Pair(1, 1), Pair(2, 2), Pair(4, 3), Pair(7, 4), Pair(8, 5)));
    data.loadEndlessLevelData(4, 4);
    EXPECT_THAT(spawns(), ElementsAre(Pair(1, 5)));
    // A range that ends before it starts holds no stages, but it still clears the waves of the
    // previous load.
    data.loadEndlessLevelData(4, 3);
    EXPECT_THAT(spawns(), IsEmpty());
}

TEST_F(Tables, EachEndlessStageNumbersOnFromTheLastWaveOfTheStageBefore) {
    sandbox.writeTable("endlessLevels/Level5", R"(<e waveId="1" score="1"/> <e waveId="2" score="2"/>)");
    sandbox.writeTable("endlessLevels/Level6", R"(<e waveId="-1" score="3"/>)");
    sandbox.writeTable("endlessLevels/Level7", R"(<e waveId="1" score="4"/>)");
    data.loadEndlessLevelData(5, 7);
    // Stage 6 ends on wave 2 - 1, so stage 7 begins right after it, where stage 5's second wave was.
    EXPECT_THAT(spawns(), ElementsAre(Pair(1, 3), Pair(2, 4)));
}

TEST_F(Tables, ABadTableIsLoggedByNameAndTheOthersLoad) {
    // These go through writeFile because the file as a whole is broken, root element included. The
    // first bullet is complete, yet the table must stay empty: a table that breaks off yields no
    // records.
    sandbox.writeFile("Data/Bullets.xml", R"(<Bullets><b id="1"/><b id=)");
    sandbox.writeFile("Data/Launchers.xml", "");
    sandbox.writeFile("Data/Paths.xml", "<!-- no root -->");
    sandbox.writeFile("Data/Heros.xml", "DAKGVA@8771 not a payload");
    // The watch has to exist before the load, which reports four of the five errors. The fifth
    // comes from asking for level 99, which has no table.
    const tests::LogWatch log;
    load("Items", R"(<i id="1"/>)");
    data.loadLevelData(99);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Bullets"), HasSubstr("Launchers"), HasSubstr("Paths"),
                                          HasSubstr("Heros"), HasSubstr("levels/Level99")));
    EXPECT_THAT(data.getBulletDatas(), IsEmpty());
    EXPECT_EQ(data.getItemDatas().size(), 1U);
}

TEST_F(Tables, AMissingRequiredRecordEndsTheProgramWithoutSaving) {
    UserData& profile = sandbox.loadVeteran();
    profile.setOwnGolds(10);
    profile.saveData();
    // This change stays in memory. If the failing program saved on its way out, the file would
    // hold 20 instead of 10.
    profile.setOwnGolds(20);
    profile.setGameMode(GameMode::Boss);
    profile.setClickBossLevel(7);
    const auto failure = testing::ExitedWithCode(EXIT_FAILURE);
    // The statement runs in a child process, so this test goes on after the exit, while anything
    // the child wrote to disk would remain for the last check. The anchors require the message to
    // be all that is printed.
    EXPECT_EXIT(profile.getCurrMapData(), failure, "^Table BossLevelMaps has no record 7\n$");
    EXPECT_EXIT(data.getHeroDataById({3, 1}), failure, R"(Table Heros has no record \(3, 1\))");
    EXPECT_EQ(Sandbox::savedGold(), 10);
}

}  // namespace
