/*
 * Checks the player's settings through the profile's own calls and then looks at what reached the
 * audio engine or the getters. The fixture writes two silent pieces of music before each test,
 * since the profile turns a bare name into music/<name>.mp3. The engine's record of plays and its
 * current piece serve as the evidence.
 */
#include "data/DataCenter.h"
#include "engine/audio/Audio.h"
#include "tests/profile/Fixture.h"

namespace {
using namespace zorvanta;

struct Settings : tests::ProfileTest {
    Settings() {
        sandbox.writeFile("music/one.mp3", "silence");
        sandbox.writeFile("music/two.mp3", "silence");
    }
    Audio& audio = Audio::instance();
};

TEST_F(Settings, APieceIsNotRestartedByAskingAgain) {
    profile.musicPlay("one");
    profile.musicPlay("one");
    EXPECT_EQ(audio.timesPlayed("music/one.mp3"), 1);
    EXPECT_TRUE(audio.music().loops);
}

TEST_F(Settings, MusicSwitchedBackOnLoopsThePieceLastAskedFor) {
    profile.musicPlay("one");
    profile.setMusicOn(false);
    // Asking while the music is off starts nothing, but the name is remembered for the switch
    // below.
    profile.musicPlay("two");
    EXPECT_EQ(audio.music().path, "");
    profile.setMusicOn(true);
    EXPECT_EQ(audio.music().path, "music/two.mp3");
    EXPECT_TRUE(audio.music().loops);
}

TEST_F(Settings, EffectsObeyTheirSwitchHoweverLongTheirName) {
    const std::string name(80, 'x');
    const std::string file = "music/" + name + ".mp3";
    sandbox.writeFile(file, "silence");
    profile.soundPlay(name);
    profile.setSoundOn(false);
    profile.soundPlay(name);
    EXPECT_EQ(audio.timesPlayed(file), 1);
}

TEST_F(Settings, TheWaysOfSayingNoNameAreIgnored) {
    // The real name goes first, so that each of the three after it has something to overwrite.
    for (const char* name : {"Ace", "", "None", "\xCE\xDE"}) profile.setUsername(name);
    EXPECT_EQ(profile.getUsername(), "Ace");
    profile.setRandomName();
    EXPECT_THAT(profile.getUsername(), testing::MatchesRegex("User[0-9]{1,6}"));
}

TEST_F(Settings, TheMapFollowsTheGameMode) {
    sandbox.writeTable("LevelMaps", R"(<m id="1" bgImage="first"/> <m id="2" bgImage="campaign"/>)");
    sandbox.writeTable("BossLevelMaps", R"(<m id="3" bgImage="boss"/>)");
    sandbox.load();
    profile.setClickLevel(2);
    profile.setClickBossLevel(3);
    const std::pair<GameMode, const char*> cases[] = {
        {GameMode::Normal, "campaign"}, {GameMode::Boss, "boss"}, {GameMode::Endless, "first"}};
    // Both clicked levels stay set throughout, so only the mode decides which picture is returned.
    for (const auto& [mode, picture] : cases) {
        profile.setGameMode(mode);
        EXPECT_EQ(profile.getCurrMapData().bgImage, picture);
    }
}

}  // namespace
