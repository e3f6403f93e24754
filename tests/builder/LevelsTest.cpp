/*
 * Checks the builder that turns level texts into the game's sealed XML tables. Each test writes a
 * level beside a shared cast of ranks, paths, guns and enemies, runs the build, and reads single
 * attributes back as columns, in the order of the records. Columns of one table can thus be
 * compared by position. Faulty levels are judged by the log instead.
 */
#include <regex>

#include "Studio.h"

namespace tests {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The numbers are chosen to be easy to trace: rank hard doubles hp and triples damage, and the
// king takes over what the dart has. Its gun line spans three bars of 2 s, of which the middle one
// fires.
const std::string kCast = R"(
rank plain hp=1 damage=1 score=1 pace=1 haste=1
rank hard like=plain hp=2 damage=3
item gem id=2
item power id=4
path dive 0,top 0,bottom
path drop 0,top 0,0 y=560
loop sway 50,0 -50,0 seconds=4
bullet orb picture=orb box=8:8 damage=10
gun spray fan=orb angle=20 count=3 step=10 shots=3 every=0.5 speed=100 wait=0.5
enemy dart look=dart hp=10 score=5 ram=1 speed=610 drops=gem*3
enemy king like=dart boss loop=sway bar=2
    gun2+3=-,spray,-
)";

class Levels : public testing::Test {
protected:
    // Writes all the inputs anew, so one test can build several levels. The table of bullets
    // already has a record with id 1, which generated bullets must leave alone.
    testing::AssertionResult build(const std::string& source) {
        studio.write("data/Bullets.xml", "<Bullets><Bullet id=\"1\"/></Bullets>");
        studio.write("data/Launchers.xml", "<Launchers></Launchers>");
        studio.write("levels/level.txt", source);
        studio.write("levels/shared.txt", kCast);
        return studio.build();
    }

    /// That attribute of each record of a table.
    std::vector<std::string> column(const std::string& table, const std::string& attribute) const {
        const std::string xml = studio.unseal("Data/" + table + ".xml");
        // The leading space makes the name match as a whole: asking for id does not find waveId.
        const std::regex pattern(' ' + attribute + "=\"([^\"]*)\"");
        return {std::sregex_token_iterator(xml.begin(), xml.end(), pattern, 1), {}};
    }

    Studio studio;
};

TEST_F(Levels, FormationsBecomeSpawnsInTheirPlacesAndTimes) {
    ASSERT_TRUE(
        build("level 7 rank=hard\n"
              "wave 1 dart dive x=0,60 gap=0.25 both gift=power\n"
              "wave 0 dart drop x=100 hp=50 chase=80\n"
              "     2 dart dive\n"));
    // The first line gives three darts: one in the middle at 1 s, then one at 60 units to each
    // side 0.25 s later. The rank turns hp 10 into 20 and the explicit 50 into 100. The gift goes
    // to one dart, after its usual three gems.
    const auto spawns = [&](const char* attribute) { return column("levels/Level7", attribute); };
    EXPECT_THAT(spawns("waveId"), ElementsAre("1", "1", "1", "2", "2"));
    EXPECT_THAT(spawns("interval"), ElementsAre("1000", "1250", "1250", "0", "2000"));
    EXPECT_THAT(spawns("hp"), ElementsAre("20", "20", "20", "100", "20"));
    EXPECT_THAT(spawns("fallItems"), ElementsAre("2:3", "2:3:4:1", "2:3", "2:3", "2:3"));
    EXPECT_THAT(spawns("moveType"), ElementsAre("4", "4", "4", "2", "4"));
    EXPECT_THAT(spawns("isMain"), ElementsAre("0", "0", "0", "1", "1"));
    // The dive takes 2000 ms: at speed 610 that is 1,220 units, from the start at 1140 to 80 below
    // the bottom edge.
    EXPECT_EQ(spawns("moveParams").back(), "1000:2000");

    // Five spawns need four paths, since the last dive starts where the first one did.
    EXPECT_THAT(column("Paths", "startPos"), ElementsAre("240:1140", "300:1140", "180:1140", "340:1140"));
    // Points are relative to the start: 1140 - 580 is the 560 that the path asks for.
    EXPECT_THAT(column("Paths", "points").back(),
                AllOf(testing::StartsWith("0:0,"), testing::EndsWith(",0:-580")));
}

TEST_F(Levels, ABossWaitsForAClearSkyAndItsGunsKeepToTheBar) {
    ASSERT_TRUE(build("boss-level 1 rank=hard\nwave 0 dart dive\nwave 0 king drop\n  9 dart dive\n"));
    // The dart of the wave before the boss counts as main, unlike those of the first wave in the
    // level above. The dart that joins the boss after 9 s does not.
    EXPECT_THAT(column("bossLevels/Level1", "isMain"), ElementsAre("1", "1", "0"));
    EXPECT_THAT(column("bossLevels/Level1", "launcherPos"), ElementsAre("0", "2:3", "0"));
    // The guns at places 2 and 3 mirror each other, hence the angles 20 and -20. Shots 500 ms
    // apart are written as 492.
    EXPECT_THAT(column("Launchers", "params"), ElementsAre("20:3:10:3:0:492:100", "-20:3:10:3:0:492:100"));
    // With the second that it fires, three bars. Each timer is half a frame short.
    EXPECT_EQ(column("Launchers", "beforeWaitTime").front(), "2492");
    // A silent bar and the gun's own wait make 2 + 0.5 s before the firing. Three shots take 1 s,
    // which leaves 0.5 s of the middle bar and the silent one after it: 2.5 + 1 + 2.5 = 6 s.
    EXPECT_EQ(column("Launchers", "afterWaitTime").front(), "2492");
    EXPECT_THAT(column("Bullets", "id"), ElementsAre("1", "1000"));
    // The damage of 10 is tripled by the rank. The bullet that was there before has no such
    // attribute and adds nothing to the column.
    EXPECT_THAT(column("Bullets", "damage"), ElementsAre("30"));
}

TEST_F(Levels, FaultsAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 dart dive", "\"0\" is outside any wave"},
        {"wave 0 dirt dive", "there is no enemy \"dirt\""},
        {"wave 0 dart", "the path is missing"},
        {"wave soon dart dive", "\"soon\" is not a number"},
        {"wave 0 dart dive cuont=3", "\"cuont\" means nothing here"},
        {"wave 0 king drop bar=1", "\"spray\" takes longer than a bar"},
        {"enemy dart hp=1", "already defined at"},
        {"enemy twin like=twin\nwave 0 twin dive", "this enemy is like itself"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_FALSE(build(std::string("level 1 rank=plain\n") + line)) << line;
        EXPECT_THAT(studio.log(), AllOf(HasSubstr("level.txt:2"), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace tests
