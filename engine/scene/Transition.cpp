/*
 * Draws the change from one scene to another as a function of progress, which runs from 0 to 1.
 * The transitions keep no state between frames: each draw works out the whole picture from the
 * progress it is given. The functions at the end are the way to make them, as the classes are
 * local.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine::transition {
namespace {

class Fade : public Transition {
public:
    using Transition::Transition;

    void draw(Renderer& renderer, Scene& from, Scene& to, float progress) const override {
        (progress < 0.5f ? from : to).render(renderer, {});
        // Darkness is 0 at both ends and 1 at the midpoint, where the scenes change places unseen.
        // At a progress of 0.25 it is 0.5.
        const float darkness = 1 - std::abs(2 * progress - 1);
        renderer.fillRect({}, visibleRect(), blend(kBlack.withAlpha(0), kBlack, darkness));
    }
};

class Tiles : public Transition {
public:
    Tiles(float duration, bool towardsTopRight) : Transition(duration), towardsTopRight_(towardsTopRight) {}

    void draw(Renderer& renderer, Scene& from, Scene& to, float progress) const override {
        // The new scene lies beneath, and the old one covers it only where the tiles still stand.
        to.render(renderer, {});
        const auto drawOldScene = [&] {
            // The black backing keeps the new scene from showing through wherever the old one
            // draws nothing.
            renderer.fillRect({}, visibleRect(), kBlack);
            from.render(renderer, {});
        };
        renderer.mask([&] { drawTiles(renderer, progress); }, false, drawOldScene);
    }

private:
    static constexpr int kColumns = 12;
    /// The share of the whole time that one tile takes to vanish.
    static constexpr float kShrinkTime = 0.3f;

    void drawTiles(Renderer& renderer, float progress) const {
        const Size screen = visibleSize();
        const float side = screen.width / kColumns;
        // Rounding up covers a partial row at the top. A 480 x 800 screen has tiles of 40 in 20
        // rows.
        const int rows = static_cast<int>(std::ceil(screen.height / side));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Runs from 0 at the bottom left tile to 1 at the top right one.
                const float alongDiagonal = static_cast<float>(row + column) / (rows + kColumns - 2);
                // Starts are spread over the first 0.7 of the time, so that the last tile has just
                // vanished at 1.
                const float begins =
                    (towardsTopRight_ ? alongDiagonal : 1 - alongDiagonal) * (1 - kShrinkTime);
                // A tile halfway along begins at 0.35, so at a progress of 0.5 it has half its
                // side left. The minimum keeps tiles whole until their turn.
                const float left = side * std::min(1 - (progress - begins) / kShrinkTime, 1.0f);
                const Vec2 center = Vec2(column + 0.5f, row + 0.5f) * side;
                // A tile whose time is over comes out at zero or less and is left out.
                if (left > 0) renderer.fillRect({}, Rect::around(center, {left, left}), kWhite);
            }
        }
    }

    bool towardsTopRight_;
};

}  // namespace

Ref<Transition> fade(float duration) {
    return make<Fade>(duration);
}

Ref<Transition> tilesToTopRight(float duration) {
    return make<Tiles>(duration, true);
}

Ref<Transition> tilesToBottomLeft(float duration) {
    return make<Tiles>(duration, false);
}

}  // namespace engine::transition
