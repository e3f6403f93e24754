/*
 * Turns text recipes into MP3 sound effects. planEffects reads each recipe and adds a job for it,
 * and cook does the slow work later, when that job is run. There the rows are followed in order: a
 * layer is mixed in at its starts, and a "then" row reworks all that is in the mix so far. So the
 * order of rows matters, and a layer placed after a "then" row escapes its effects.
 */
#include "kinds/Effects.h"

#include <algorithm>

#include "audio/Score.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kRevision[] = "effect 2";
constexpr double kLatestStart = 30;

/// SoX clips at full scale, so a mix goes into its effects well below.
constexpr double kHeadroom = -12;

/// The row "effect NAME LEVEL" and those that follow it.
using Recipe = std::vector<Row>;
using Words = std::vector<std::string>;

Words wordsFrom(const Row& row, std::ptrdiff_t first) {
    return {row.words.begin() + first, row.words.end()};
}

std::string joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) text += word + ' ';
    return text;
}

std::vector<Recipe> readRecipes(const fs::path& file) {
    std::vector<Recipe> recipes;
    for (Row& row : readRows(file)) {
        // An effect row with another number of words opens no recipe; at the top of a file it is
        // refused below.
        if (row.words[0] == "effect" && row.words.size() == 3) recipes.emplace_back();
        if (recipes.empty()) throw SourceError(row.place, R"(a recipe begins with "effect NAME LEVEL")");
        recipes.back().push_back(std::move(row));
    }
    return recipes;
}

/// "play PROGRAM TEMPO NOTES…", in sixteenths of C major.
Sound play(const Row& layer, const fs::path& soundFont) {
    Score score;
    for (const std::string& line :
         Words{"X:1", "M:none", "L:1/16", "Q:1/4=" + layer.words[4], "K:C",
               "%%MIDI program " + layer.words[3], "%%MIDI nobeataccents", joined(wordsFrom(layer, 5))}) {
        score.addLine(line, layer.place);
    }
    return score.perform(soundFont);
}

/// A layer is "STARTS PEAK synth …" or "STARTS PEAK play …".
void addLayer(Sound& mix, const Row& layer, const fs::path& soundFont) {
    // Six words at least: starts, peak, play, program, tempo and one note.
    const bool isPlayed = layer.words.size() > 5 && layer.words[2] == "play";
    const bool isSynthesised = layer.words.size() > 4 && layer.words[2] == "synth";
    if (!isPlayed && !isSynthesised)
        throw std::runtime_error("a layer is its starts, its peak, and synth or play");
    // Without a length, synth would go on for ever.
    if (isSynthesised && parseNumber(layer.words[3], layer.place) <= 0)
        throw std::runtime_error("synth needs a length");

    Sound sound = isPlayed ? play(layer, soundFont) : Sound().through(wordsFrom(layer, 2));
    // Levels are relative to full scale at 0: a sound peaking at -2 with -6 asked for is moved by
    // -4.
    sound.amplify(parseNumber(layer.words[1], layer.place) - sound.peak());
    std::string starts = layer.words[0];
    std::ranges::replace(starts, ',', ' ');
    for (const std::string& word : splitWords(starts)) {
        const double start = parseNumber(word, layer.place);
        if (start < 0 || start > kLatestStart) throw std::runtime_error("a layer cannot start at " + word);
        mix.mixIn(sound, start);
    }
}

void follow(const Row& row, Sound& mix, const fs::path& soundFont) {
    if (row.words[0] != "then") return addLayer(mix, row, soundFont);
    if (mix.duration() == 0) throw std::runtime_error("there is no layer yet to work on");
    // A mix peaking at -3 is moved by -9 to leave headroom. Afterwards its new peak is brought to
    // 0, the level that later layers are set against.
    mix.amplify(kHeadroom - mix.peak());
    mix = mix.through(wordsFrom(row, 1));
    mix.amplify(-mix.peak());
}

Bytes cook(const Recipe& recipe, const fs::path& soundFont) {
    Sound mix;
    for (auto row = recipe.begin() + 1; row != recipe.end(); ++row) {
        try {
            follow(*row, mix, soundFont);
        } catch (const SourceError&) {
            // A SourceError is a runtime_error too, and would get a second place in the handler
            // below.
            throw;
        } catch (const std::runtime_error& error) {
            throw SourceError(row->place, error.what());
        }
    }
    if (mix.duration() == 0) throw std::runtime_error("an effect needs a layer");
    mix.amplify(kHeadroom - mix.peak());
    mix = mix.through({"highpass", "35"});  // Some instruments carry an offset.
    mix.trimTail();
    // Comes after the filter and the trimming, which can change the level. It goes by the loudest
    // moment, not the peak, so peaks may end up too high, and limit follows.
    mix.amplify(parseNumber(recipe[0].words[2], recipe[0].place) - mix.loudestMoment());
    mix.limit();
    return mix.toMp3();
}

}  // namespace

void planEffects(Plan& plan, const fs::path& soundFont) {
    plan.forEachSource("audio/effects", ".txt", [&](const fs::path& file, const std::string&) {
        for (const Recipe& recipe : readRecipes(file)) {
            std::string text = kRevision + soundFont.string();
            // Rows have lost their comments and spacing by now, so changing those leaves the key
            // as it was.
            for (const Row& row : recipe) text += joined(row.words) + '\n';
            // Captured by value: the job runs after the recipes read here are gone.
            const auto make = [recipe, soundFont](auto&) { return cook(recipe, soundFont); };
            plan.add("music/" + recipe[0].words[1] + ".mp3", Job(recipe[0].place, text, make));
        }
    });
}

}  // namespace builder
