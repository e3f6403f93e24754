/*
 * Plays sounds through SDL_mixer and caches them by path. Effects are decoded whole and survive
 * closing the device; music keeps its file's bytes, from which music() makes a new stream after a
 * reopening. playEffect loads the sound if needed, drops it if the last copy is too recent, and
 * otherwise lets chooseChannel pick a channel from the start times it records.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kMaxVoicesPerEffect = 4;
/// Copies that start within one buffer would line up sample for sample, and only clip.
constexpr std::uint64_t kRestMilliseconds = 1000 * kBufferSamples / kSampleRate + 1;

// The stream reads straight from the string without copying, so the bytes must outlive whatever
// reads from it.
SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

template <class Sound>
Sound* reportingFailure(Sound* sound, const std::string& path) {
    if (!sound) logError("Cannot decode %s: %s", path.c_str(), Mix_GetError());
    return sound;
}

// A channel still names its last chunk after that has ended, so both tests are needed.
bool isPlaying(int channel, const Mix_Chunk* samples) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == samples;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    return openDevice() ? std::make_unique<Mixer>() : nullptr;
}

bool Mixer::openDevice() {
    // No change of format is allowed, so that decoded effects suit whichever device is opened next.
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples, nullptr, 0) != 0) {
        logWarning("No sound device, so there will be no sound: %s", Mix_GetError());
        return false;
    }
    // Needed after every opening, since SDL_mixer starts with fewer channels than kChannels lists.
    Mix_AllocateChannels(kChannelCount);
    return true;
}

void Mixer::closeDevice() {
    // Streams must go before the device does; the bytes stay behind for music() to use.
    for (auto& [path, piece] : pieces_) piece.stream.reset();
    Mix_CloseAudio();
}

Mixer::~Mixer() {
    // Emptied by hand, because members are destroyed only after this body, when the library would
    // already be shut down.
    pieces_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::music(const std::string& path) {
    const auto [entry, isNew] = pieces_.try_emplace(path);
    Piece& piece = entry->second;
    // The entry stays even if reading fails, so the file is tried only once.
    if (std::optional<std::string> bytes = isNew ? readFile(path) : std::nullopt) {
        piece.bytes = std::move(*bytes);
    }
    // True on the first load and again after closeDevice has dropped the stream.
    if (!piece.stream && !piece.bytes.empty()) {
        piece.stream.reset(reportingFailure(Mix_LoadMUS_RW(streamOver(piece.bytes), SDL_TRUE), path));
        // Empty bytes mark the piece as undecodable, so later calls return null without another
        // try or another error.
        if (!piece.stream) piece.bytes.clear();
    }
    return piece.stream.get();
}

Mix_Chunk* Mixer::effect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    Effect& effect = entry->second;
    if (const std::optional<std::string> bytes = isNew ? readFile(path) : std::nullopt) {
        // Decodes everything at once, so the bytes may go at the end of this block.
        effect.samples.reset(reportingFailure(Mix_LoadWAV_RW(streamOver(*bytes), SDL_TRUE), path));
    }
    return effect.samples.get();
}

void Mixer::playEffect(const std::string& path) {
    Mix_Chunk* samples = effect(path);
    // The call to effect above has made the entry, even for a sound that failed to load.
    std::uint64_t& restsUntil = effects_.at(path).restsUntil;
    const std::uint64_t now = SDL_GetTicks64();
    if (!samples || now < restsUntil) return;
    // The rest is 24 ms: 1024 samples at 44100 a second give 23 in whole numbers, and 1 is added
    // to cover the remainder.
    restsUntil = now + kRestMilliseconds;

    const int channel = chooseChannel(samples);
    startTimes_[channel] = now;
    Mix_PlayChannel(channel, samples, 0);
}

/// The effect's own oldest channel once it has its share, else a free one, else the oldest of all.
int Mixer::chooseChannel(const Mix_Chunk* samples) const {
    const auto isOwn = [samples](int channel) { return isPlaying(channel, samples); };
    const bool hasItsShare = std::ranges::count_if(kChannels, isOwn) >= kMaxVoicesPerEffect;
    // False sorts before true, so channels that are not spared come first, and among them the
    // earliest start. If the effect holds channels 2, 5, 7 and 9, started at 100, 300, 200 and
    // 400, channel 2 is cut off. When all channels are busy with other sounds, all are spared
    // alike and the start time alone decides.
    return std::ranges::min(kChannels, {}, [&](int channel) {
        const bool spared = hasItsShare ? !isOwn(channel) : Mix_Playing(channel) != 0;
        return std::pair(spared, startTimes_[channel]);
    });
}

int Mixer::voicesOf(const std::string& path) const {
    const auto entry = effects_.find(path);
    if (entry == effects_.end()) return 0;
    return static_cast<int>(std::ranges::count_if(kChannels, [&](int channel) {
        // A paused channel still counts as playing in SDL_mixer, hence the second test.
        return isPlaying(channel, entry->second.samples.get()) && !Mix_Paused(channel);
    }));
}

}  // namespace engine
