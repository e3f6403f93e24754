/*
 * Loads each layout once for each height, sets it in the middle of a panel that stands for the
 * screen, and lines the panels up from left to right for one snapshot. The design resolution is
 * shared state that changes with every height, so each screen must be finished before the next
 * height is set.
 */
#include "LayoutSheet.h"

#include <algorithm>

#include "engine/app/Snapshot.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Layout.h"

namespace preview {
namespace {
using namespace engine;

constexpr Color kBackdrop{22, 38, 58};
constexpr float kScreenWidth = 480;
constexpr float kGap = 8;

void showAll(Node& node) {
    node.setVisible(true);
    for (Node* child : node.getChildren()) showAll(*child);
}

/// A part of a screen, such as a row, is put in the middle; a map that is taller makes the screen grow.
Ref<Panel> screenHolding(const Ref<Widget>& layout) {
    const Size own = layout->getContentSize();
    const Size size{kScreenWidth, std::max(visibleSize().height, own.height)};
    Ref<Panel> screen = Panel::create();
    screen->setFill(kBackdrop);
    // Cuts off what sticks out of the screen, which would otherwise run into the neighbouring one.
    screen->setClipping(true);
    screen->setAnchorPoint(kAnchorBottomLeft);
    screen->setContentSize(size);
    layout->setAnchorPoint(kAnchorCenter);
    layout->setPosition(size.center());
    screen->addChild(layout);
    return screen;
}

}  // namespace

std::optional<Image> drawLayouts(const LayoutOptions& options) {
    const Ref<Node> sheet = Node::create();
    // Starting one gap below zero puts the first screen at x 0 without a special case. The width
    // is then 480, the second screen starts at 488 and the width becomes 968.
    Size size{-kGap, 0};
    for (const std::string& name : options.layouts) {
        for (const float height : options.heights) {
            // Has to come before screenHolding(), which takes the screen's least height from
            // visibleSize().
            setDesignResolution({kScreenWidth, height});
            const Ref<Widget> layout = loadLayout(name + ".json");
            if (!layout) return std::nullopt;
            if (options.showHidden) showAll(*layout);
            Panel* screen = sheet->addChild(screenHolding(layout));
            screen->setPositionX(size.width + kGap);
            size = {size.width + kGap + kScreenWidth, std::max(size.height, screen->getContentSize().height)};
        }
    }
    return takeSnapshot(size, options.scale, [&](Renderer& renderer) { sheet->render(renderer, {}); }).image;
}

}  // namespace preview
