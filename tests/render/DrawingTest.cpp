/*
 * Draws small scenes and reads single pixels or counts them to check the renderer. The fixture
 * loads a sheet of coloured frames, and quarters.png, whose four quarters differ in colour, shows
 * which way up a picture is. Scenes are laid out in units with y pointing up, and colorAt takes
 * its point in those units. Tests that call takeSnapshot skip the scene and drive the renderer
 * directly at a chosen scale.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ClipNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/render/Pictures.h"

namespace tests {
namespace {
using namespace engine;

class Drawing : public WithPictures {
protected:
    // Frames such as "red" are found by their bare name only after their sheet has been added.
    Drawing() { SpriteFrameCache::instance().addSheet("art/sheet.plist"); }

    static Ref<ClipNode> clipTo(const Rect& area, bool inverted) {
        const auto stencil = DrawNode::create();
        // The fill is fully transparent: a stencil masks by its shape, and its opacity must not
        // matter.
        stencil->fillRect(area, kGreen.withAlpha(0));
        auto clip = ClipNode::create();
        clip->setStencil(stencil);
        clip->setInverted(inverted);
        return clip;
    }
};

TEST_F(Drawing, ASpriteStandsUprightAtTwoPixelsAUnitAndTurnsClockwise) {
    Sprite* sprite = place(Sprite::create("quarters.png"), {100, 100});
    // The picture is 80 pixels wide, so 40 units at two pixels a unit, and reaches from 80 to 120
    // around its centre. Hence 81 and 118 are inside and 78 is outside.
    EXPECT_THAT(stage.colorAt({81, 118}), Looks(kRed));
    EXPECT_THAT(stage.colorAt({118, 118}), Looks(kGreen));
    EXPECT_THAT(stage.colorAt({81, 81}), Looks(kBlue));
    EXPECT_THAT(stage.colorAt({78, 118}), Looks(kBlack));

    sprite->setRotation(90);
    // A quarter turn clockwise carries the red upper left quarter to the upper right.
    EXPECT_THAT(stage.colorAt({110, 110}), Looks(kRed));
    sprite->setRotation(0);
    sprite->setYaw(180);
    // Half a turn about the upright axis mirrors the picture, so green moves from the right to the
    // left.
    EXPECT_THAT(stage.colorAt({90, 110}), Looks(kGreen));
}

TEST_F(Drawing, OrderHoldsAcrossTextures) {
    // Red and green share one texture and the picture between them has another. Grouping the
    // sprites by texture to save draw calls would put it above or below both. The order of adding
    // differs from the z order too.
    place(Sprite::createWithFrameName("red"), {100, 100}, 2);
    place(Sprite::createWithFrameName("green"), {100, 100}, 0)->setScale(4);
    place(Sprite::create("quarters.png"), {100, 100}, 1);

    EXPECT_THAT(stage.colorAt({95, 95}), Looks(kRed));
    EXPECT_THAT(stage.colorAt({85, 85}), Looks(kBlue));
    EXPECT_THAT(stage.colorAt({70, 70}), Looks(kGreen));
}

TEST_F(Drawing, TranslucencyCoversAndLightAdds) {
    stage.add(ColorLayer::create({200, 0, 40}));
    place(Sprite::createWithFrameName("green"), {50, 50})->setOpacity(128);
    Sprite* light = place(Sprite::createWithFrameName("green"), {100, 50});
    light->setOpacity(128);
    light->setBlend(Blend::Add);

    Image veil(8, 8);
    // Here the translucency is in the picture's own pixels instead of the sprite's opacity; both
    // ways must give the same colour.
    std::ranges::fill(veil.pixels(), kGreen.withAlpha(128));
    veil.savePng(files.path() / "veil.png");
    place(Sprite::create("veil.png"), {150, 50});

    // Covering at 128 of 255 leaves about half of the background, 200 to 100 and 40 to 20, and
    // puts 128 green on it. Adding leaves 200 and 40 untouched.
    EXPECT_THAT(stage.colorAt({50, 50}), Looks(Color{100, 128, 20}));
    EXPECT_THAT(stage.colorAt({100, 50}), Looks(Color{200, 128, 40}));
    EXPECT_THAT(stage.colorAt({150, 50}), Looks(Color{100, 128, 20}));
}

TEST_F(Drawing, ARepeatingTextureScrollsDownAsItsRectangleMovesUp) {
    Sprite* ground = place(Sprite::create("quarters.png"), {0, 0});
    ground->setAnchorPoint(kAnchorBottomLeft);
    ground->setTextureRect({0, 0, 80, 120});
    EXPECT_THAT(stage.colorAt({10, 30}), Looks(kBlue));

    ground->getTexture()->setRepeating(false, true);
    // The point lies 90 units below the top of the sprite. Repeating every 40 units makes that 10,
    // in the red upper half.
    EXPECT_THAT(stage.colorAt({10, 30}), Looks(kRed));
    // Sideways the texture does not repeat, so at 50, beyond its width of 40, the right edge is
    // stretched and shows green.
    EXPECT_THAT(stage.colorAt({50, 30}), Looks(kGreen));
    ground->setTextureRect({0, -15, 80, 120});
    // With the rectangle moved up by 15, this point is 110 - 15 = 95 units down, which repeats to
    // 15: red. The next one is at 75, which repeats to 35: blue.
    EXPECT_THAT(stage.colorAt({10, 10}), Looks(kRed));
    EXPECT_THAT(stage.colorAt({10, 30}), Looks(kBlue));
}

TEST_F(Drawing, TwoThousandSpritesOfOneSheetTakeOneDrawCall) {
    Node* batch = stage.add(Node::create());
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = batch->addChild(Sprite::createWithFrameName(i % 2 ? "red" : "green"));
        sprite->setPosition({i % 40 * 12, i / 40 * 16});
        // The blend changes within the batch as well, and that must not cost a draw call either.
        sprite->setBlend(i % 3 ? Blend::Normal : Blend::Add);
        // Neither what is transparent nor what is off screen may split the batch.
        if (i == 500) batch->addChild(Sprite::create("quarters.png"))->setOpacity(0);
        if (i == 900) batch->addChild(Sprite::create("quarters.png"))->setPosition({-100, 0});
    }
    EXPECT_EQ(stage.snapshot().drawCalls, 1);
}

TEST_F(Drawing, MoreQuadsThanOneCallHoldsAreAllDrawn) {
    const Snapshot frame = takeSnapshot({200, 100}, 1, [](Renderer& renderer) {
        // Each quad covers exactly one pixel of its own at this scale, so a single lost quad makes
        // the count fall short of 20000.
        for (int i = 0; i < 200 * 100; ++i)
            renderer.fillRect(Transform::of({i % 200, i / 200}), {0, 0, 1, 1}, kRed);
    });
    EXPECT_EQ(std::ranges::count(frame.image.pixels(), kRed), 200 * 100);
}

TEST_F(Drawing, ClipsNestAndEnd) {
    const Image image =
        takeSnapshot({100, 100}, 2, [](Renderer& renderer) {
            const auto flood = [&](Color color) { renderer.fillRect({}, {0, 0, 100, 100}, color); };
            renderer.clip({10, 10, 40, 40}, [&] {
                flood(kRed);
                // Only the part shared with the outer clip is drawn: 40 to 50 on both axes, 10
                // units or 20 pixels a side.
                renderer.clip({40, 40, 50, 50}, [&] { flood(kGreen); });
                // This area does not touch the outer clip, so nothing at all may be drawn; an
                // empty intersection must not be taken for no clip.
                renderer.clip({70, 70, 10, 10}, [&] { flood(kWhite); });
            });
            renderer.fillRect({}, {90, 0, 10, 10}, kBlue);
        }).image;

    EXPECT_EQ(std::ranges::count(image.pixels(), kGreen), 20 * 20);
    EXPECT_EQ(std::ranges::count(image.pixels(), kRed), 80 * 80 - 20 * 20);
    EXPECT_EQ(std::ranges::count(image.pixels(), kWhite), 0);
    EXPECT_EQ(std::ranges::count(image.pixels(), kBlue), 20 * 20);
    // Image rows count from the top, so row 179 of 200 is the lowest one inside the clip, and
    // column 20 its leftmost.
    EXPECT_EQ(image.at(20, 179), kRed);
}

TEST_F(Drawing, MasksNestAndAHoleFollowsItsStencilsActions) {
    ClipNode* window = stage.add(clipTo({0, 0, 200, 200}, false));
    ClipNode* holed = window->addChild(clipTo({50, 50, 50, 50}, true));
    holed->addChild(ColorLayer::create(kRed));
    // This sprite is outside the window but not a child of it, so the mask must have ended before
    // it is drawn.
    place(Sprite::createWithFrameName("blue"), {300, 300});

    EXPECT_THAT(stage.colorAt({20, 20}), Looks(kRed));
    EXPECT_THAT(stage.colorAt({75, 75}), Looks(kBlack));
    EXPECT_THAT(stage.colorAt({250, 20}), Looks(kBlack));
    EXPECT_THAT(stage.colorAt({300, 300}), Looks(kBlue));

    // The hole moves from 50..100 to 110..160 along x, so 75 is covered again and 135 opens. A
    // stencil's actions have to run although it is not drawn itself.
    holed->getStencil()->runAction(act::moveBy(0.1f, {60, 0}));
    stage.wait(0.2f);
    EXPECT_THAT(stage.colorAt({75, 75}), Looks(kRed));
    EXPECT_THAT(stage.colorAt({135, 75}), Looks(kBlack));
}

TEST_F(Drawing, ARadialShowsItsSectorFromTwelveOClock) {
    RadialProgress* radial = place(RadialProgress::create("quarters.png"), {100, 100});
    const auto litPixels = [&] {
        const Image image = stage.snapshot().image;
        return std::ranges::count_if(image.pixels(), [](Color pixel) { return pixel != kBlack; });
    };
    EXPECT_EQ(litPixels(), 0);

    radial->setPercent(37.5f);
    // 37.5 percent is 135 degrees, three of the eight equal triangles of the square: 3/8 of 1600
    // is 600. The tolerance is for pixels along the slanted edge.
    EXPECT_NEAR(litPixels(), 600, 20);
    EXPECT_THAT(stage.colorAt({110, 110}), Looks(kGreen));
    radial->setReversed(true);
    EXPECT_THAT(stage.colorAt({110, 110}), Looks(kBlack));
    // Reversed, the sector runs anticlockwise from the top. This point is at about 108 degrees,
    // within the 135 shown.
    EXPECT_THAT(stage.colorAt({85, 95}), Looks(kBlue));

    radial->setPercent(120);
    EXPECT_EQ(radial->getPercent(), 100);
    EXPECT_EQ(litPixels(), 40 * 40);
}

TEST_F(Drawing, AnAnimationFlipsThroughItsFramesAndRepeats) {
    Sprite* sprite = place(Sprite::createWithFrameName("blue"), {100, 100});
    sprite->runAction(act::forever(act::animate(Animation::create({"red", "green", "blue"}, 0.1f))));
    // Starting half a frame in puts every look in the middle of a frame, at 0.05, 0.15, 0.25 and
    // 0.35 seconds, away from the changes.
    stage.wait(0.05f);
    for (const Color expected : {kRed, kGreen, kBlue, kRed}) {
        EXPECT_THAT(stage.colorAt({100, 100}), Looks(expected));
        stage.wait(0.1f);
    }
}

}  // namespace
}  // namespace tests
