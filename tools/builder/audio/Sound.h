#pragma once

#include <string>
#include <vector>

#include "core/Files.h"

namespace builder {

/// Stereo samples at the rate at which the game mixes. Times are in seconds and levels in decibels, 0 being
/// full scale.
class Sound {
public:
    static constexpr int kRate = 44'100;

    Sound() = default;

    /// From interleaved floats.
    explicit Sound(std::string_view raw);

    double duration() const;
    double peak() const;
    double averageLevel() const;

    /// The average level of the loudest twentieth of a second: what a short sound is heard at.
    double loudestMoment() const;

    void amplify(double decibels);
    void mixIn(const Sound& other, double start);

    /// Rounds off the peaks, leaving the room that MP3 coding needs.
    void limit();

    /// Fades out and ends where the sound has died away.
    void trimTail();

    Sound slice(double start, double length) const;

    /// A loop of this length: what rings on past its end is heard over its start.
    Sound wrapped(double length) const;

    /// After a chain of SoX effects. An empty sound needs a chain that begins with `synth`.
    Sound through(const std::vector<std::string>& effects) const;

    /// With the header that lets a decoder drop the coder's padding, so that loops stay exact.
    Bytes toMp3() const;

private:
    std::vector<float> samples_;
};

}  // namespace builder
