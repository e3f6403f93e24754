/*
 * Checks through whole snapshots that text shares its draw calls, and that glyphs already in use
 * survive when many more are added.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/support/Stage.h"

namespace {
using namespace engine;

TEST(GlyphAtlas, LabelsInAnyFaceAndSizeAreOneDrawCall) {
    tests::Stage stage;
    stage.add(Label::system("Victory", "Play Bold", 40, 3))->setPosition({240, 500});
    stage.add(Label::system("12 seconds", "Arial", 16))->setPosition({240, 300});
    EXPECT_EQ(stage.snapshot().drawCalls, 1);
}

TEST(GlyphAtlas, FillingFurtherPagesSpoilsNoCharacter) {
    tests::Stage stage;
    stage.add(Label::system("Wave 7", "Play", 30, 2))->setPosition({240, 400});
    const Image before = stage.snapshot().image;

    Label* large =
        stage.add(Label::system("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", "Play", 100, 8));
    // Drawn over the first label at a tenth of its size, so it stays on the screen while its
    // glyphs are made.
    large->setPosition({240, 400});
    large->setScale(0.1f);
    // Proves that a further page was really begun; otherwise the comparison below would show
    // nothing.
    EXPECT_GT(stage.snapshot().drawCalls, 1);
    large->removeFromParent();
    EXPECT_TRUE(stage.snapshot().image == before);
}

}  // namespace
