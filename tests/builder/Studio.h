#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Paths.h"

namespace tests {

/// A decoded PNG whose pixels read 0xRRGGBBAA.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x));
    }
};

/// Runs the real resource builder over a few sources of a test's own.
class Studio {
public:
    /// `name` is within the assets.
    void write(const std::string& name, std::string_view content) const;

    /// Writes art/`name`.svg around these elements.
    void draw(const std::string& name, const std::string& elements, const std::string& uses = "") const;

    /// Succeeds if the builder does; `log()` then has what it printed.
    testing::AssertionResult build(const std::string& arguments = "-o Resources") const;
    std::string log() const { return read("../log"); }

    std::filesystem::path pathOf(const std::string& resource) const;
    std::string read(const std::string& resource) const;
    /// Decrypts and inflates a table.
    std::string unseal(const std::string& resource) const;
    Png png(const std::string& resource) const;

private:
    ScratchDirectory folder_;
};

}  // namespace tests
