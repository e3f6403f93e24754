#pragma once

#include <string>
#include <vector>

#include "audio/Phrases.h"
#include "audio/Sound.h"

namespace builder {

/// A piece in ABC notation, with its phrases written out.
class Score {
public:
    /// Adds a source's lines, after which its phrases can be played.
    void read(const fs::path& file);
    void addLine(const std::string& line, const Place& place);

    const std::string& text() const { return text_; }

    /// How long the bars last, without what rings on. Throws unless all voices have equally many.
    double duration() const;

    /// Plays the score on the General MIDI instruments of a sound font.
    Sound perform(const fs::path& soundFont) const;

private:
    Bytes toMidi() const;

    Phrases phrases_;
    std::string text_;
    std::vector<Place> places_;  // Of each line of the text.
};

}  // namespace builder
