#include "kinds/Music.h"

#include "audio/Score.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kRevision[] = "music 1";
constexpr double kLevel = -20;

/// Clears the rumble, adds some air, and evens out the peaks.
constexpr char kMastering[] = "highpass 35 treble +2.5 6k compand 0.008,0.2 6:-70,-70,-26,-26,0,-13 0 -26";
constexpr double kMasteringLevel = -26;
constexpr double kRunUp = 2;

Sound mastered(Sound loop) {
    const double length = loop.duration();
    loop.amplify(kMasteringLevel - loop.averageLevel());

    // The filters hear the loop's end first, so that they enter it as they will leave it.
    const double runUp = std::min(kRunUp, length);
    Sound tape = loop.slice(length - runUp, runUp);
    tape.mixIn(loop, runUp);
    Sound master = tape.through(splitWords(kMastering)).slice(runUp, length);
    master.amplify(kLevel - master.averageLevel());
    master.limit();
    return master;
}

}  // namespace

void planMusic(Plan& plan, const fs::path& soundFont) {
    const fs::path sharedPhrases = plan.assets() / "audio/music/phrases.txt";
    plan.forEachSource("audio/music", ".abc", [&](const fs::path& file, const std::string& name) {
        Score score;
        if (fs::exists(sharedPhrases)) score.read(sharedPhrases);
        score.read(file);
        const auto make = [score, soundFont, length = score.duration()](auto&) {
            return mastered(score.perform(soundFont).wrapped(length)).toMp3();
        };
        plan.add("music/" + name + ".mp3", Job({file}, kRevision + soundFont.string() + score.text(), make));
    });
}

}  // namespace builder
