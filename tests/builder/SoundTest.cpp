/*
 * Decodes audio through SDL_mixer into a flat array of float samples and checks length, loudness
 * and looping on figures worked out from it. One test builds a tiny piece with a Studio and
 * measures the resulting mp3; the others load what lies in the build directory's Resources/music
 * by name prefix and hold it against fixed limits and against each other. A Recording decodes in
 * its constructor and then keeps just the samples, so measuring needs no open audio device.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "Studio.h"

namespace tests {
namespace {

constexpr int kRate = 44100;
// Left and right samples are interleaved, so a second takes 2 * 44100 = 88200 floats; times turn
// into indices by this factor.
constexpr int kSamplesASecond = 2 * kRate;

/// A file as the game's mixer decodes it. Levels are in decibels below full scale.
class Recording {
public:
    explicit Recording(const std::filesystem::path& file) {
        // Mix_LoadWAV converts to the format of the open device, so this call decides what the
        // constructor reads. The final 0 forbids SDL to settle for another format, on which the
        // cast to float and kSamplesASecond both rely.
        EXPECT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) throw std::runtime_error(file.string() + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes: one second is 352800 bytes, or 88200 floats. The copy has to be made
        // before the chunk is freed.
        samples_.assign(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    double seconds() const { return static_cast<double>(samples_.size()) / kSamplesASecond; }
    double peak() const {
        // The negated minimum lets a deep negative swing count as much as a positive one. A sample
        // of 1.0 gives 0 dB and 0.5 about -6 dB. There must be at least one sample.
        return 20 * std::log10(std::max(std::ranges::max(samples_), -std::ranges::min(samples_)));
    }
    double offset() const {
        // The divisor is the sample count again, so this is the mean sample as a linear value, not
        // in decibels.
        return std::reduce(samples_.begin(), samples_.end(), 0.0) / seconds() / kSamplesASecond;
    }

    // Mean power of the stretch in decibels: a constant 0.5 has a mean square of 0.25, about -6
    // dB. Digital silence gives minus infinity. Positions past the end are clamped while the
    // divisor keeps the full length, so an overhanging stretch reads quieter.
    double level(double start, double length) const {
        const auto at = [&](double time) {
            return samples_.begin() + std::min(std::lround(time * kSamplesASecond), std::ssize(samples_));
        };
        const double energy = std::inner_product(at(start), at(start + length), at(start), 0.0);
        return 10 * std::log10(energy / (length * kSamplesASecond));
    }

    /// The levels of the quietest and of the loudest stretch of this length.
    std::pair<double, double> range(double length) const {
        // The first stretch is measured unconditionally, so a recording shorter than `length`
        // still yields a level.
        std::vector<double> levels = {level(0, length)};
        // Stretches overlap by half, and ones that would reach the end are left out: 0.05 s
        // stretches in a 0.12 s effect start at 0, 0.025 and 0.05.
        for (double start = 0; start + length < seconds(); start += length / 2)
            levels.push_back(level(start, length));
        return {std::ranges::min(levels), std::ranges::max(levels)};
    }

    double loudestMoment() const { return range(0.05).second; }

private:
    std::vector<float> samples_;
};

// Keys are file names without their extension, and files with another prefix are not decoded.
std::map<std::string, Recording> shipped(const std::string& prefix) {
    std::map<std::string, Recording> recordings;
    for (const auto& entry : std::filesystem::directory_iterator(buildDirectory() / "Resources/music")) {
        const std::string name = entry.path().stem();
        if (name.starts_with(prefix)) recordings.emplace(name, entry.path());
    }
    return recordings;
}

TEST(Music, LastsExactlyItsBarsAndRingsOnOverItsStart) {
    Studio studio;
    studio.write("audio/music/phrases.txt", "$bar = z3 $1|");
    studio.write("audio/music/m.abc",
                 "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n$two = $bar(z)\n$two += $bar(c)\n"
                 "V:1\n%%MIDI program 48\n%%MIDI control 91 127\n$two*2 $bar(E)(G)");
    ASSERT_TRUE(studio.build());

    const Recording loop(studio.pathOf("music/m.mp3"));
    // A bar of four beats at 120 a minute lasts 2 s. $two*2 makes four bars and $bar(E)(G) two
    // more, so six bars take 12 s.
    EXPECT_DOUBLE_EQ(loop.seconds(), 12);
    // The piece opens with rests, so sound in its first 50 ms has to be the ring of the last note,
    // carried over to the start.
    EXPECT_NEAR(loop.level(0, 0.05), loop.level(11.95, 0.05), 6);
    EXPECT_LT(loop.level(3, 0.4), loop.level(3.6, 0.4) - 20) << "the first note comes at 3.5 s";
}

TEST(ShippedSound, TracksAreLongEvenUnclippedAndNeverFallSilent) {
    const auto tracks = shipped("music_");
    ASSERT_GE(tracks.size(), 8);
    std::vector<double> levels;
    for (const auto& [name, track] : tracks) {
        SCOPED_TRACE(name);
        // The level of the whole track is the yardstick for the checks below: at -18 dB, its
        // quietest second must stay above -28 and both of its ends above -30.
        levels.push_back(track.level(0, track.seconds()));
        EXPECT_GE(track.seconds(), 45);
        EXPECT_LT(track.peak(), -0.5);
        EXPECT_GT(track.range(1).first, levels.back() - 10);
        EXPECT_GT(track.level(0, 0.02), levels.back() - 12) << "a gap where it loops";
        EXPECT_GT(track.level(track.seconds() - 0.02, 0.02), levels.back() - 12) << "a gap where it loops";
    }
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
}

TEST(ShippedSound, EffectsAreDistinctPromptUnclippedAndDieAway) {
    std::set<std::pair<double, double>> fingerprints;
    for (const auto& [name, effect] : shipped("sfx_")) {
        SCOPED_TRACE(name);
        // emplace reports false when another effect already has the same length and peak.
        EXPECT_TRUE(fingerprints.emplace(effect.seconds(), effect.peak()).second);
        EXPECT_LT(effect.peak(), -0.5);
        EXPECT_NEAR(effect.offset(), 0, 0.002);
        EXPECT_GT(effect.loudestMoment(), -30);
        // A slow or late start shows here, since the first 50 ms must come within 30 dB of the
        // loudest 50 ms.
        EXPECT_GT(effect.level(0, 0.05), effect.loudestMoment() - 30);
        EXPECT_LT(effect.level(effect.seconds() - 0.002, 0.002), effect.loudestMoment() - 25);
    }
    // Without any matching file the loop would check nothing and pass.
    EXPECT_FALSE(fingerprints.empty());
}

TEST(ShippedSound, RapidEffectsAreShortAndWellUnderTheExplosions) {
    const auto effects = shipped("sfx_");
    // A missing effect makes at() throw, which fails the test.
    const auto loudness = [&](const std::string& name) { return effects.at(name).loudestMoment(); };
    for (const char* name : {"sfx_bullet1", "sfx_bullet2", "sfx_laser", "sfx_missile", "sfx_enemyhit01",
                             "sfx_pickupDiamond", "sfx_slotRunning"}) {
        EXPECT_LT(effects.at(name).seconds(), 0.3) << name;
        EXPECT_LT(loudness(name), loudness("sfx_boom_s") - 5) << name;
    }
    EXPECT_LT(loudness("sfx_boom_s"), loudness("sfx_boom_m"));
    EXPECT_LT(loudness("sfx_boom_m"), loudness("sfx_boom_l"));
}

}  // namespace
}  // namespace tests
