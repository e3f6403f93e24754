#pragma once

#include <muParser.h>

#include <map>
#include <optional>
#include <string>

#include "core/SourceError.h"

namespace builder {

/// Works out the `{…}` in the texts of an art source.
class Formulas {
public:
    Formulas();
    Formulas(const Formulas&) = delete;
    Formulas& operator=(const Formulas&) = delete;

    /// Gives a variable a value, or with none takes it away. Returns what it held before.
    std::optional<double> exchange(const std::string& name, std::optional<double> value, const Place& place);

    /// Sets what `{char}` stands for, and returns what it stood for before.
    std::string exchangeCharacter(std::string character);

    /// `text` with each formula replaced by its value.
    std::string fill(std::string_view text, const Place& place);

private:
    std::string evaluate(const std::string& formula, const Place& place);

    mu::Parser parser_;
    std::map<std::string, double> variables_;  // The parser holds their addresses.
    std::string character_;
};

}  // namespace builder
