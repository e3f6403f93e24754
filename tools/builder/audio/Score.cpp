/*
 * Collects ABC source lines into one text and turns it into sound through abc2midi and FluidSynth.
 * Lines go in one by one, with definitions absorbed and phrases expanded, and the place of each
 * kept line is remembered. That lets later complaints about the text point back to the source.
 * Performing first makes a MIDI file, then renders it to raw samples.
 */
#include "audio/Score.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "audio/Workshop.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kSynthesiser[] =
    "fluidsynth -n -i -q -f /dev/null -g 0.3 -T raw -O float -F out.f32 -o synth.dynamic-sample-loading=1 "
    "-o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.35 -o synth.reverb.width=1 -o "
    "synth.reverb.level=0.7";

}  // namespace

void Score::read(const fs::path& file) {
    std::istringstream lines(readFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) addLine(line, {file, ++number});
}

void Score::addLine(const std::string& line, const Place& place) {
    // Lines with two percent signs are directives and stay whole; elsewhere a percent sign starts
    // a comment, so "C D % rise" leaves "C D ".
    const std::string meant = line.starts_with("%%") ? line : line.substr(0, line.find('%'));
    // To abc2midi an empty line would end the piece.
    if (meant.find_first_not_of(' ') == meant.npos || phrases_.define(meant)) return;
    // Text and places grow together: entry n of `places_` belongs to line n + 1 of the text. This
    // holds only while a line contains no line break.
    text_ += phrases_.expand(meant, place) + '\n';
    places_.push_back(place);
}

double Score::duration() const {
    struct Voice {
        Place place;
        std::ptrdiff_t bars = 0;
    };
    std::vector<Voice> voices;
    double beats = 0, beatsInWhole = 0, quartersAMinute = 0;
    std::istringstream lines(text_);
    std::string line;
    for (auto place = places_.begin(); std::getline(lines, line); ++place) {
        // A line that does not match leaves the numbers alone, so the last metre and tempo found
        // apply to the whole score.
        std::sscanf(line.c_str(), "M:%lf/%lf", &beats, &beatsInWhole);
        std::sscanf(line.c_str(), "Q:1/4=%lf", &quartersAMinute);
        if (line.starts_with("V:")) voices.push_back({*place});
        // Bars are counted by their bar lines and credited to the latest V: line; those before the
        // first voice are not counted.
        if (!voices.empty()) voices.back().bars += std::ranges::count(line, '|');
    }
    if (voices.empty() || voices[0].bars == 0 || std::min({beats, beatsInWhole, quartersAMinute}) <= 0) {
        throw std::runtime_error(
            "a score needs a metre (M:4/4), a tempo (Q:1/4=120) and a voice (V:1) with bars");
    }
    for (const Voice& voice : voices) {
        if (voice.bars == voices[0].bars) continue;
        throw SourceError(voice.place, "this voice has " + std::to_string(voice.bars) + " bars, the first " +
                                           std::to_string(voices[0].bars));
    }
    // Eight bars of 3/4 make 8 * 4 * 3 / 4 = 24 quarters, which last 12 seconds at 120 a minute.
    return static_cast<double>(voices[0].bars) * 4 * beats / beatsInWhole * 60 / quartersAMinute;
}

Bytes Score::toMidi() const {
    const Workshop workshop;
    workshop.put("in.abc", text_);
    const std::string log = workshop.run(splitWords("abc2midi in.abc -o out.mid"));

    // abc2midi reports success whatever it finds, and a bar of the wrong length is only a warning to it.
    static const std::regex kComplaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    if (std::smatch complaint; std::regex_search(log, complaint, kComplaint)) {
        // The reported line counts from 1 and is kept within the lines that have a place.
        const std::size_t line = std::clamp<std::size_t>(std::stoul(complaint[1]), 1, places_.size());
        throw SourceError(places_[line - 1], complaint[2]);
    }
    return workshop.take("out.mid");
}

Sound Score::perform(const fs::path& soundFont) const {
    if (!fs::exists(soundFont)) throw std::runtime_error("there is no sound font " + soundFont.string());
    const Workshop workshop;
    workshop.put("in.mid", toMidi());
    std::vector<std::string> command = splitWords(kSynthesiser);
    // The synthesiser runs in the workshop's folder, where a relative path to the sound font would
    // lead elsewhere. Its raw output carries no rate, so it must be told the one that Sound
    // assumes.
    command.insert(command.end(), {"-r", std::to_string(Sound::kRate), fs::absolute(soundFont), "in.mid"});
    workshop.run(command);
    return Sound(workshop.take("out.f32"));
}

}  // namespace builder
