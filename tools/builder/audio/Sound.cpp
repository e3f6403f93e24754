/*
 * Edits and measures stereo sound held as one run of floats, left and right alternating. Times are
 * converted to sample counts in one place, which keeps the two channels in step. Levels are
 * computed from the samples on each call, so they follow any change at once. Effects and MP3
 * coding are left to SoX and LAME, which exchange headerless files with this class through a
 * workshop and so must be told rate and channels.
 */
#include "audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>

#include "audio/Workshop.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr std::size_t kChannels = 2;
constexpr double kMoment = 0.05;
constexpr double kFadeOut = 0.01;
constexpr double kDiedAway = -48;  // From the peak.
constexpr float kKnee = 0.55F;
constexpr float kCeiling = 0.8F;

std::size_t samplesIn(double seconds) {
    // Rounding comes before the doubling, so that a left and right pair is never split: 0.05
    // seconds are 2205 pairs, or 4410 samples.
    return static_cast<std::size_t>(std::lround(seconds * Sound::kRate)) * kChannels;
}

float toFactor(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

double energyOf(std::span<const float> samples) {
    // The 0.0 makes the sum a double, which loses less over many samples than a float.
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

template <typename Sample>
std::string_view bytesOf(const std::vector<Sample>& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

}  // namespace

Sound::Sound(std::string_view raw) : samples_(raw.size() / sizeof(float)) {
    // Copied bytewise, since the characters need not be aligned for floats.
    std::memcpy(samples_.data(), raw.data(), samples_.size() * sizeof(float));
    // Catches a program that ran without complaint but produced nothing or pure silence.
    if (energyOf(samples_) == 0) throw std::runtime_error("this makes no sound");
}

double Sound::duration() const {
    return static_cast<double>(samples_.size()) / kChannels / kRate;
}

double Sound::peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // Needs at least one sample. A peak of 0.5 gives about -6.
    return 20 * std::log10(std::max(-lowest, highest));
}

double Sound::averageLevel() const {
    // The mean is of squares already, hence 10 and not 20.
    return 10 * std::log10(energyOf(samples_) / static_cast<double>(samples_.size()));
}

double Sound::loudestMoment() const {
    double loudest = -HUGE_VAL;
    // The windows start 0.01 seconds apart and overlap. Near the end a slice is filled up with
    // silence, so a sound shorter than a window measures quieter than it is while it lasts.
    for (double start = 0; start < duration(); start += kMoment / 5) {
        loudest = std::max(loudest, slice(start, kMoment).averageLevel());
    }
    return loudest;
}

void Sound::amplify(double decibels) {
    const float factor = toFactor(decibels);
    for (float& sample : samples_) sample *= factor;
}

void Sound::mixIn(const Sound& other, double start) {
    const std::size_t offset = samplesIn(start);
    samples_.resize(std::max(samples_.size(), offset + other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[offset + i] += other.samples_[i];
}

void Sound::limit() {
    // Samples up to the knee stay as they are; beyond it the curve bends smoothly towards the
    // ceiling. A sample of 1.0 exceeds the knee by 0.45 and becomes 0.55 + 0.25 * tanh(1.8), about
    // 0.79.
    constexpr float kRoom = kCeiling - kKnee;
    for (float& sample : samples_) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

void Sound::trimTail() {
    // Relative to the peak, so quiet sounds are not cut sooner: -48 decibels are a factor of about
    // 0.004.
    const float floor = toFactor(peak() + kDiedAway);
    while (std::abs(samples_.back()) < floor || samples_.size() % kChannels != 0) samples_.pop_back();
    const std::size_t fade = std::min(samplesIn(kFadeOut), samples_.size());
    for (std::size_t i = 0; i < fade; ++i) {
        // Counted from the end: the last sample is multiplied by 0, and the factor rises towards 1
        // going back.
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

Sound Sound::slice(double start, double length) const {
    const std::size_t first = std::min(samplesIn(start), samples_.size());
    Sound part;
    // The result has the full length asked for, with silence wherever this sound has no samples.
    part.samples_.resize(samplesIn(length));
    std::copy_n(samples_.data() + first, std::min(part.samples_.size(), samples_.size() - first),
                part.samples_.begin());
    return part;
}

Sound Sound::wrapped(double length) const {
    Sound loop;
    loop.samples_.resize(samplesIn(length));
    // With a length of 2 seconds, the last half second of a 2.5 second sound is added to the
    // first. The length must come to at least one pair of samples, as it divides the index.
    for (std::size_t i = 0; i < samples_.size(); ++i) loop.samples_[i % loop.samples_.size()] += samples_[i];
    return loop;
}

Sound Sound::through(const std::vector<std::string>& effects) const {
    // -R seeds the noise. The input is mono for a synthesiser, whose chain then names each wave once.
    const std::string rate = " -r " + std::to_string(kRate);
    const std::string input = samples_.empty() ? " -c 1 -n" : " -c 2 in.f32";
    std::vector<std::string> command = splitWords("sox -R -V1" + rate + input + rate + " -c 2 out.f32");
    // SoX reads what follows the output file as effects, so they must come last.
    command.insert(command.end(), effects.begin(), effects.end());
    const Workshop workshop;
    workshop.put("in.f32", bytesOf(samples_));
    workshop.run(command);
    return Sound(workshop.take("out.f32"));
}

Bytes Sound::toMp3() const {
    std::vector<std::int16_t> words;
    for (const float sample : samples_) {
        // Clamping keeps louder samples from overflowing 16 bits.
        words.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX)));
    }
    const Workshop workshop;
    workshop.put("in.raw", bytesOf(words));
    const std::string kilohertz = formatNumber(kRate / 1000.0);
    // Naming the same rate for the output keeps LAME from choosing a lower one.
    workshop.run(splitWords("lame --silent --noreplaygain -V 4 -r -s " + kilohertz + " --resample " +
                            kilohertz + " in.raw out.mp3"));
    return workshop.take("out.mp3");
}

}  // namespace builder
