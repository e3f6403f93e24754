#include "engine/render/RadialProgress.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr int kQuadrants = 4;

/// Where a clock hand that has made `turns` leaves the unit square, whose centre it turns about.
Vec2 edgeAt(float turns) {
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return kAnchorCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Ref<RadialProgress> RadialProgress::create(std::string_view file) {
    const Ref<SpriteFrame> frame = SpriteFrameCache::instance().resolve(file);
    return frame ? make<RadialProgress>(*frame) : nullptr;
}

RadialProgress::RadialProgress(SpriteFrame& frame) : frame_(&frame) {
    setAnchorPoint(kAnchorCenter);
    setContentSize(frame.size());
}

void RadialProgress::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, kFull);
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    const Rect& uv = frame_->uv();
    const auto corner = [&](Vec2 point) {
        if (reversed_) point.x = 1 - point.x;
        return Corner{state.transform.apply(point * getContentSize().toVec2()),
                      {uv.x + point.x * uv.width, uv.maxY() - point.y * uv.height}};
    };

    // One quad for each quadrant: the centre, where the sector enters, the picture's corner, where it leaves.
    const float end = percent_ / kFull;
    constexpr float kQuarter = 1.0f / kQuadrants;
    for (int quadrant = 0; quadrant < kQuadrants; ++quadrant) {
        const float start = static_cast<float>(quadrant) * kQuarter;
        if (start >= end) break;
        renderer.drawQuad(frame_->texture(),
                          {corner(kAnchorCenter), corner(edgeAt(start)),
                           corner(edgeAt(std::min(start + kQuarter / 2, end))),
                           corner(edgeAt(std::min(start + kQuarter, end)))},
                          state.tint, Blend::Normal);
    }
}

}  // namespace engine
