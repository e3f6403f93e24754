/*
 * Plays generated tones through the shared Audio object and checks it by its voice counts, by
 * SDL_mixer's own state, by the log and, for looping, by the samples that reach the device. The
 * fixture makes a scratch folder the resource root, has sox write a tone there and keeps the
 * tone's bytes, so that tests can store them under other names or hand them out from a decode
 * hook. Tests that need another SDL driver set it in the environment before the first play, since
 * it has no effect on a device that is already open.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Audio opens its device once in a process, so these tests rely on having one each.
class Sound : public testing::Test {
protected:
    Sound() {
        setResourceRoot(root.path());
        const std::string tone = root.path() / "tone.mp3";
        // Twenty seconds outlast the effect tests, so a voice that is missing from a count was
        // stopped or held and did not just run out.
        EXPECT_EQ(std::system(format("sox -n -r 44100 '%s' synth 20 sine 440 gain -9", tone.c_str()).c_str()),
                  0);
        mp3 = readFile("tone.mp3").value();
    }
    ~Sound() override { audio.close(); }

    void playAndWait(const std::string& path) {
        audio.playEffect(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }

    tests::ScratchDirectory root;
    std::string mp3;
    Audio& audio = Audio::instance();
};

TEST_F(Sound, ARapidEffectNeverStarvesTheOthers) {
    root.write("shot.mp3", mp3);
    root.write("blast.mp3", mp3);
    playAndWait("tone.mp3");
    // Forty shots at 30 milliseconds take about 1.2 seconds, so without a limit all would still
    // sound at once. The count of 4 shows that one path's voices are capped, and the tone's single
    // voice that none was taken from it.
    for (int i = 0; i < 40; ++i) playAndWait("shot.mp3");
    playAndWait("blast.mp3");

    EXPECT_EQ(audio.voicesOf("tone.mp3"), 1);
    EXPECT_EQ(audio.voicesOf("shot.mp3"), 4);
    EXPECT_EQ(audio.voicesOf("blast.mp3"), 1);
}

TEST_F(Sound, PausingHoldsOnlyTheEffectsThatAreSounding) {
    playAndWait("tone.mp3");
    audio.pauseAllEffects();
    // A held voice does not count as sounding. The effect played next is not held, so resuming
    // brings the count from 1 to 2.
    EXPECT_EQ(audio.voicesOf("tone.mp3"), 0);
    playAndWait("tone.mp3");
    EXPECT_EQ(audio.voicesOf("tone.mp3"), 1);
    audio.resumeAllEffects();
    EXPECT_EQ(audio.voicesOf("tone.mp3"), 2);
}

TEST_F(Sound, SleepGivesUpTheDeviceAndKeepsTheMusicsPlaceAndTheEffects) {
    audio.playMusic("tone.mp3", true);
    audio.preloadEffect("tone.mp3");
    Mix_SetMusicPosition(5);
    audio.pauseMusic();
    audio.sleep();
    // Mix_QuerySpec returns zero when no device is open.
    EXPECT_FALSE(Mix_QuerySpec(nullptr, nullptr, nullptr));

    // With the file gone, the music and the effect can come back only from what Audio kept in
    // memory.
    std::filesystem::remove(root.path() / "tone.mp3");
    audio.wake();
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_PausedMusic());
    // Accepts 4.9 to 9.1 seconds, which rules out music that started again from zero.
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 7, 2.1);
    playAndWait("tone.mp3");
    EXPECT_EQ(audio.voicesOf("tone.mp3"), 1);
}

TEST_F(Sound, FilesPassThroughTheDecodeHookOnce) {
    root.write("music.mp3", "scrambled");
    root.write("effect.mp3", "scrambled");
    int decoded = 0;
    // The files hold no sound, so a voice can come only from the bytes returned here. The count
    // must stay at 2 when the preloaded files are played.
    setDecodeHook([&](const std::string&) { return ++decoded, mp3; });
    audio.preloadMusic("music.mp3");
    audio.preloadEffect("effect.mp3");
    EXPECT_EQ(decoded, 2);

    audio.playMusic("music.mp3", true);
    audio.playEffect("effect.mp3");
    EXPECT_EQ(decoded, 2);
    EXPECT_EQ(audio.voicesOf("effect.mp3"), 1);
}

TEST_F(Sound, LoopedMusicReachesTheDeviceWithoutAGap) {
    // Bytes in one second of 16-bit stereo: 44100 * 2 * 2 = 176400.
    constexpr std::size_t kSecond = 44100 * 2 * sizeof(std::int16_t);
    const std::string folder = root.path();
    ASSERT_EQ(
        std::system(format("cd '%s' && sox -n -r 44100 -b 16 -c 2 loop.wav synth 0.25 sine 440 gain -9 && "
                           "lame --quiet loop.wav loop.mp3",
                           folder.c_str())
                        .c_str()),
        0);
    // The disk driver writes to a file what a sound card would have played.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder + "/heard.raw").c_str(), 1);
    audio.playMusic("loop.mp3", true);
    // One second more than is there now, about four rounds of the quarter-second loop.
    const auto enough = std::filesystem::file_size(folder + "/heard.raw") + kSecond;
    while (std::filesystem::file_size(folder + "/heard.raw") < enough)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio.close();

    const std::string heard = readFile("heard.raw").value();
    std::vector<std::int16_t> samples(heard.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), heard.data(), heard.size());
    const auto isQuiet = [](int sample, int level) { return std::abs(sample) < level; };
    // From the first sound to the last: three times round at least, and never quiet for a millisecond.
    const auto isLoud = [&](int sample) { return !isQuiet(sample, 500); };
    const auto first = std::ranges::find_if(samples, isLoud);
    // base() points one past the last loud sample, so first and last bound a half-open range.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), isLoud).base();
    ASSERT_GT(last - first, 44100 * 2 * 3 / 4);
    // 88 samples are 44 stereo frames, about a millisecond. The sine's own zero crossings are far
    // shorter, so a run this long would be a gap at the seam.
    EXPECT_TRUE(std::search_n(first, last, 88, 500, isQuiet) == last);
}

TEST_F(Sound, AFileThatIsNoSoundIsReportedOnce) {
    root.write("noise.mp3", "this is no sound at all");
    const tests::LogWatch log;
    for (int i = 0; i < 2; ++i) audio.playEffect("noise.mp3");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("noise.mp3")));
}

TEST_F(Sound, WithoutADeviceItWarnsOnceButStillMissesMissingFiles) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const tests::LogWatch log;
    audio.playMusic("tone.mp3", true);
    audio.pauseMusic();
    for (int i = 0; i < 2; ++i) {
        audio.playEffect("tone.mp3");
        audio.playEffect("gone.mp3");
    }
    // Two rounds leave one line for the device and one for the missing file, and none for
    // tone.mp3, which exists.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("No sound device"), "Missing file: gone.mp3"));
    EXPECT_EQ(audio.music().path, "tone.mp3");
    EXPECT_EQ(audio.voicesOf("tone.mp3"), 0);
}

}  // namespace
