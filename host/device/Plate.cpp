/*
 * Builds a six-cornered pane as one filled polygon with its outline drawn over it, side by side.
 */
#include "host/device/Plate.h"

namespace host {

using namespace engine;

Ref<DrawNode> makePlate(Size size, float cut, Color fill, Color edge) {
    constexpr float kEdgeWidth = 2;
    const auto [width, height] = size;
    // For a size of 100 by 50 and a cut of 10: (0,0), (90,0), (100,10), (100,50), (10,50), (0,40).
    // The cut should be smaller than both sides.
    const std::vector<Vec2> corners{{0, 0},          {width - cut, 0}, {width, cut},
                                    {width, height}, {cut, height},    {0, height - cut}};
    Ref<DrawNode> plate = DrawNode::create();
    plate->setContentSize(size);
    plate->setAnchorPoint(kAnchorCenter);
    plate->fillPolygon(corners, fill);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        // The remainder joins the last corner to the first.
        const Vec2 to = corners[(i + 1) % corners.size()];
        // Each side reaches a little past its ends, which closes the corners.
        const Vec2 overlap = normalized(to - from) * (kEdgeWidth / 2);
        plate->drawLine(from - overlap, to + overlap, kEdgeWidth, edge);
    }
    return plate;
}

}  // namespace host
