/*
 * Keeps a record of what should play, apart from the mixer that makes it heard, so state and
 * counts stay right without a device. Playing and preloading go through mixer(), which opens the
 * device on first use; the other calls look at mixer_ and never open one. While asleep the mixer
 * waits in sleeper_, so mixer_ is null and requests are only recorded.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kAllChannels = -1;
constexpr int kForever = -1;

}  // namespace

// Defined here because destroying the unique_ptr members needs the full Mixer, which the header
// only declares.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::preloadMusic(const std::string& path) {
    if (isPresent(path) && mixer()) mixer_->music(path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    // Comes before the check, so a missing file leaves silence rather than the old music.
    stopMusic();
    if (!isPresent(path)) return;
    music_ = {.path = path, .loops = loop};
    ++timesPlayed_[path];
    if (Mix_Music* stream = mixer() ? mixer_->music(path) : nullptr)
        Mix_PlayMusic(stream, loop ? kForever : 1);
}

void Audio::stopMusic() {
    music_ = {};
    if (mixer_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    music_.paused = true;
    if (mixer_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    music_.paused = false;
    if (mixer_) Mix_ResumeMusic();
}

void Audio::preloadEffect(const std::string& path) {
    if (isPresent(path) && mixer()) mixer_->effect(path);
}

void Audio::playEffect(const std::string& path) {
    if (!isPresent(path)) return;
    ++timesPlayed_[path];
    if (mixer()) mixer_->playEffect(path);
}

void Audio::pauseAllEffects() {
    if (mixer_) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (mixer_) Mix_Resume(kAllChannels);
}

void Audio::sleep() {
    if (!mixer_) return;
    // Read before the device closes, as that frees the stream. Paused music still counts as
    // playing, so its place is kept too.
    musicPosition_ = Mix_PlayingMusic() ? std::optional(Mix_GetMusicPosition(nullptr)) : std::nullopt;
    mixer_->closeDevice();
    sleeper_ = std::move(mixer_);
}

void Audio::wake() {
    std::unique_ptr<Mixer> sleeper = std::move(sleeper_);
    if (!sleeper || !Mixer::openDevice()) return;
    mixer_ = std::move(sleeper);
    // Music stopped during the sleep has an empty path and stays stopped.
    if (!musicPosition_ || music_.path.empty()) return;
    Mix_FadeInMusicPos(mixer_->music(music_.path), music_.loops ? kForever : 1, 0,
                       std::max(*musicPosition_, 0.0));
    // The call above starts the music running, so a pause has to be set again.
    if (music_.paused) Mix_PauseMusic();
}

void Audio::close() {
    mayOpen_ = false;
    sleeper_.reset();
    mixer_.reset();
}

int Audio::timesPlayed(const std::string& path) const {
    const auto entry = timesPlayed_.find(path);
    return entry == timesPlayed_.end() ? 0 : entry->second;
}

int Audio::voicesOf(const std::string& path) const {
    return mixer_ ? mixer_->voicesOf(path) : 0;
}

Mixer* Audio::mixer() {
    // The flag falls before the attempt, so a failed opening is neither repeated nor warned of
    // twice.
    if (std::exchange(mayOpen_, false)) mixer_ = Mixer::open();
    return mixer_.get();
}

bool Audio::isPresent(const std::string& path) {
    // The answer is kept for good: one look at the disk and at most one error per path.
    const auto [entry, isNew] = presence_.try_emplace(path);
    if (isNew) {
        entry->second = fileExists(path);
        if (!entry->second) logError("Missing file: %s", path.c_str());
    }
    return entry->second;
}

}  // namespace engine
