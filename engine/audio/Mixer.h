#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <string>

namespace engine {

/// The open sound device and the sounds decoded for it. Private to Audio.
class Mixer {
public:
    /// Null, with a warning, when there is no device.
    static std::unique_ptr<Mixer> open();

    /// What has been loaded outlasts the device. Nothing else may be called until it is open again.
    void closeDevice();
    static bool openDevice();

    ~Mixer();

    /// Both load a file once, and give null for one that does not decode.
    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);

    void playEffect(const std::string& path);
    int voicesOf(const std::string& path) const;

private:
    static constexpr int kChannelCount = 32;
    static constexpr auto kChannels = [] {
        std::array<int, kChannelCount> numbers{};
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }();

    struct Piece {
        std::string bytes;  ///< Music is decoded as it plays.
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    };
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        std::uint64_t restsUntil = 0;
    };

    int chooseChannel(const Mix_Chunk* samples) const;

    std::map<std::string, Piece> pieces_;
    std::map<std::string, Effect> effects_;
    std::array<std::uint64_t, kChannelCount> startTimes_{};
};

}  // namespace engine
