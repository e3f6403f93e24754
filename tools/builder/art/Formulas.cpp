/*
 * Replaces the formulas in a text with values worked out by muParser. Variables and the current
 * character stay set between calls, and setting one returns its former value, so that a caller can
 * nest loops and put things back afterwards. As this state is shared by all calls on an object,
 * threads must not use one together.
 */
#include "art/Formulas.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "core/Text.h"

namespace builder {
namespace {

// std::floor is overloaded, and the parser needs one definite function.
double floorOf(double value) {
    return std::floor(value);
}

/// Never negative for a positive divisor, so that patterns carry on across zero.
double modulo(double value, double divisor) {
    // mod(-1, 4) is -1 - 4 * -1 = 3, where std::fmod would give -1.
    return value - divisor * std::floor(value / divisor);
}

/// The SplitMix64 finaliser: neighbouring seeds give unrelated numbers, the same on every machine.
double fixedRandom(double seed) {
    // Seeds are rounded to steps of 1/4096, so fractions such as 0.5 count as seeds of their own.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 4096)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to at least 0
    // and below 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

}  // namespace

Formulas::Formulas() {
    parser_.DefineConst("pi", std::numbers::pi);
    parser_.DefineFun("floor", floorOf);
    parser_.DefineFun("mod", modulo);
    parser_.DefineFun("rand", fixedRandom);
}

std::optional<double> Formulas::exchange(const std::string& name, std::optional<double> value,
                                         const Place& place) {
    std::optional<double> before;
    if (const auto found = variables_.find(name); found != variables_.end()) before = found->second;
    try {
        if (value) {
            // A std::map does not move its elements, so the address given here stays valid while
            // other variables come and go.
            parser_.DefineVar(name, &(variables_[name] = *value));
        } else {
            // The parser must forget the variable before its storage is erased.
            parser_.RemoveVar(name);
            variables_.erase(name);
        }
    } catch (const mu::ParserError&) {
        throw SourceError(place, inQuotes(name) + " cannot name a variable");
    }
    return before;
}

std::string Formulas::exchangeCharacter(std::string character) {
    return std::exchange(character_, std::move(character));
}

// With i at 2, "x{i+1}y" becomes "x3y". Values go straight to the output and are not searched
// again, so a character "{" put in by `{char}` starts no new formula.
std::string Formulas::fill(std::string_view text, const Place& place) {
    std::string filled;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw SourceError(place, "a formula lacks its closing brace");
        filled += text.substr(0, open);
        filled += evaluate(std::string(text.substr(open + 1, close - open - 1)), place);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

std::string Formulas::evaluate(const std::string& formula, const Place& place) {
    // The character is text, not a number, so it bypasses the parser. This holds only where `char`
    // is the whole formula.
    if (formula == "char" && !character_.empty()) return character_;
    try {
        parser_.SetExpr(formula);
        const double value = parser_.Eval();
        // A division by zero, for example, would otherwise put "inf" or "nan" into the SVG.
        if (!std::isfinite(value)) throw SourceError(place, '{' + formula + "} has no finite value");
        return formatNumber(value);
    } catch (const mu::ParserError& error) {
        throw SourceError(place, '{' + formula + "}: " + error.GetMsg());
    }
}

}  // namespace builder
