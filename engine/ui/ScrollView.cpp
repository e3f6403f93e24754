/*
 * Moves a content widget behind a clipped view by a single offset, which runs from 0 at the start
 * to range() at the end. Drags, flings, the wheel and jumps all go through scrollTo(), which
 * clamps the offset, places the content and calls the handler. While a finger is down, intercept()
 * moves the content at once and update() only measures the speed; after the release update()
 * carries that speed on as a fling.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 60;
/// How quickly a fling dies away, per second.
constexpr float kFriction = 3.5f;
constexpr float kRestingSpeed = 8;
/// A touch on content that is faster than this catches it, and taps nothing.
constexpr float kCatchSpeed = 120;
/// The weight of the latest frame in the finger's speed.
constexpr float kSpeedResponse = 0.4f;
constexpr float kBarThickness = 3;
constexpr float kShortestBar = 24;

}  // namespace

ScrollView::ScrollView() : content_(addChild(Widget::create())) {
    content_->setAnchorPoint(kAnchorBottomLeft);
    setClipping(true);
    setTouchEnabled(true);
    scheduleUpdate();
}

void ScrollView::setInnerSize(Size size) {
    // The size asked for is kept apart from the enlarged one, so that a later change of the view
    // can work it out afresh.
    innerSize_ = size;
    const Size view = getContentSize();
    content_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    scrollTo(offset_);
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    setInnerSize(innerSize_);
}

float ScrollView::getPercent() const {
    return range() > 0 ? offset_ / range() * 100 : 0;
}

void ScrollView::jumpToPercent(float percent) {
    velocity_ = 0;
    scrollTo(percent > 0 ? range() * std::min(percent, 100.0f) / 100 : 0);
}

bool ScrollView::intercept(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Began && !held_) {
        held_ = true;
        finger_ = touch.id;
        // Touching down stops a fling. If it was fast, the touch counts as a drag from the outset
        // and is withheld from the children.
        dragging_ = std::abs(std::exchange(velocity_, 0)) > kCatchSpeed;
        draggedThisFrame_ = 0;
        return dragging_;
    }
    // One finger scrolls at a time; the events of the others are swallowed until it lifts.
    if (!held_ || touch.id != finger_) return true;
    if (event == TouchEvent::Moved) {
        drag(touch);
    } else {
        held_ = false;
    }
    return dragging_;
}

bool ScrollView::wheelTurned(float notches) {
    velocity_ = 0;
    scrollTo(offset_ - notches * kWheelStep);
    return true;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (held_) {
        // Moves are summed over the frame, and a resting finger adds 0, so the speed fades before
        // the release. From rest, 12 units in 0.02 s is 600 per second, of which 0.4 gives 240.
        velocity_ = std::lerp(velocity_, std::exchange(draggedThisFrame_, 0) / dt, kSpeedResponse);
    } else if (velocity_ != 0) {
        const float wanted = offset_ + velocity_ * dt;
        scrollTo(wanted);
        velocity_ *= std::exp(-kFriction * dt);
        // An offset other than the wanted one was clamped, so the fling has hit an end and stops
        // there.
        if (offset_ != wanted || std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    }
}

void ScrollView::drawTree(Renderer& renderer, const DrawState& state) {
    Panel::drawTree(renderer, state);
    if (barColor_.a == 0 || range() <= 0) return;
    const Size view = getContentSize();
    const bool vertical = direction_ == Direction::Vertical;
    const float track = vertical ? view.height : view.width;
    // The bar is to the track as the view is to the content: a view of 200 on a content of 800
    // gives 200 * 200 / 800 = 50, and halfway, at offset 300, it starts at 150 * 300 / 600 = 75.
    const float length = std::max(kShortestBar, track * track / (track + range()));
    const float start = (track - length) * offset_ / range();
    const Rect bar = vertical
                         ? Rect{view.width - kBarThickness, track - start - length, kBarThickness, length}
                         : Rect{start, 0, length, kBarThickness};
    renderer.fillRect(state.transform, bar, barColor_ * state.tint);
}

float ScrollView::along(Vec2 motion) const {
    return direction_ == Direction::Vertical ? motion.y : -motion.x;
}

float ScrollView::range() const {
    const Vec2 excess = content_->getContentSize().toVec2() - getContentSize().toVec2();
    return std::max(direction_ == Direction::Vertical ? excess.y : excess.x, 0.0f);
}

void ScrollView::scrollTo(float offset) {
    const float before = std::exchange(offset_, std::clamp(offset, 0.0f, range()));
    // Zero or negative, as y grows upwards: a content of 800 in a view of 200 sits at -600 to show
    // its top, and at 0 to show its end.
    const float top = getContentSize().height - content_->getContentSize().height;
    content_->setPosition(direction_ == Direction::Vertical ? Vec2(0, top + offset_) : Vec2(-offset_, top));
    if (offset_ != before && scrollHandler_) scrollHandler_();
}

void ScrollView::drag(const Touch& touch) {
    dragging_ = dragging_ || std::abs(along(touch.location - touch.start)) > kDragThreshold;
    if (!dragging_) return;
    // Only the latest step counts, so the content doesn't jump by the distance covered before the
    // threshold. Local coordinates keep it under the finger when the view is scaled.
    const float motion = along(toLocal(touch.location) - toLocal(touch.previous));
    draggedThisFrame_ += motion;
    scrollTo(offset_ + motion);
}

}  // namespace engine
