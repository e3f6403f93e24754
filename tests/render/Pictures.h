/*
 * Gives rendering tests a fixture with pictures and a frame sheet in a scratch folder, and a
 * matcher for the colours they read back. The fixture makes that folder the resource root and
 * fills it before the test body runs, so a test can load by name, place nodes on the stage and
 * compare pixels.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace engine {

// GoogleTest finds this by the namespace of Color, so it has to stay there. The unary plus turns a
// channel into an int, which prints as a number and not as a character.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

namespace tests {

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};

/// Drivers round differently.
MATCHER_P(Looks, color, "looks like " + testing::PrintToString(color)) {
    // A channel may be off by two, so 126 to 130 pass for 128. Alpha is not compared.
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

inline std::string propertyList(const std::string& entries) {
    return "<plist version='1.0'><dict>" + entries + "</dict></plist>";
}

/// A stage with a few resources of its own. "quarters.png" is 40 units square, red and green above blue and
/// white, and "art/sheet.plist" cuts a copy of it into frames named after those colours.
class WithPictures : public testing::Test {
protected:
    WithPictures() {
        engine::setResourceRoot(files.path());
        files.write("art/sheet.plist", propertyList(R"(
            <key>image</key><string>sheet.png</string>
            <key>frames</key><dict>
              <key>red</key><string>0 0 40 40 10 4</string>
              <key>green</key><string>40 0 40 40 20 20</string>
              <key>blue</key><string>0 40 40 20 20 20</string>
            </dict>)"));
        quarters().savePng(files.path() / "quarters.png");
        quarters().savePng(files.path() / "art/sheet.png");
    }

    static engine::Image quarters() {
        constexpr engine::Color kColors[2][2] = {{kRed, kGreen}, {kBlue, engine::kWhite}};
        engine::Image image(80, 80);
        for (int y = 0; y < 80; ++y) {
            // The integer division picks the quarter: row 45, column 10 gives kColors[1][0], blue.
            for (int x = 0; x < 80; ++x) image.row(y)[x] = kColors[y / 40][x / 40];
        }
        return image;
    }

    template <class T>
    T* place(const engine::Ref<T>& node, engine::Vec2 position, int zOrder = 0) {
        node->setPosition(position);
        return stage.add(node, zOrder);
    }

    // Declared before the stage, the folder is made first and outlives it. Both exist before the
    // constructor's body runs, so the resource root set there replaces the stage's default.
    ScratchDirectory files;
    Stage stage;
};

}  // namespace tests
