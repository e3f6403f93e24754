/*
 * Decides which touches a widget takes and what its handlers hear of them, beside the search,
 * cloning and clipping that widgets share. A touch enters by touchBegan, which asks isTouchedAt
 * whether it counts, and goes on through touchMoved to touchFinished. Each of the three lets the
 * widget and its ancestors claim the touch by isIntercepted before tell calls the handlers.
 * Between the calls finger_ holds the touch that is followed, and takenOver_ silences the handlers
 * for the rest of it.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(kAnchorCenter);
    listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchFinished(TouchEvent::Ended, touch); },
        .cancelled = [this](const Touch& touch) { touchFinished(TouchEvent::Cancelled, touch); },
        .wheel = [this](Vec2 location,
                        float notches) { return isTouchedAt(location) && wheelTurned(notches); },
        .swallow = true,
    });
}

void Widget::onTap(std::function<void()> handler) {
    tapHandler_ = std::move(handler);
    touchEnabled_ = true;
}

void Widget::onTouch(std::function<void(TouchEvent)> handler) {
    touchHandler_ = std::move(handler);
    touchEnabled_ = true;
}

void Widget::setAvailable(bool available) {
    enabled_ = available;
    bright_ = available;
}

Widget* Widget::findByTag(int tag) const {
    std::vector<const Node*> queue{this};
    // Searches level by level, so a nearer widget wins over a deeper one. The queue grows inside
    // the loop and may move its memory, hence an index and not an iterator.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (auto* found = dynamic_cast<Widget*>(queue[i]->getChildByTag(tag))) return found;
        const auto& children = queue[i]->getChildren();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

Ref<Widget> Widget::clone() const {
    ENGINE_ASSERT(recipe_, "only a widget from a layout can be cloned");
    return recipe_ ? recipe_() : nullptr;
}

Rect Widget::touchArea() const {
    return {0, 0, getContentSize().width, getContentSize().height};
}

void Widget::drawTree(Renderer& renderer, const DrawState& state) {
    if (!clipsChildren()) return Node::drawTree(renderer, state);
    // Names Widget's own touchArea, so a subclass that overrides it changes where touches count
    // but not what is clipped.
    renderer.clip(state.transform.bounds(Widget::touchArea()), [&] { Node::drawTree(renderer, state); });
}

void Widget::reportMissing(std::string_view name, Ref<Widget> blank) {
    logError("\"%s\" holds no widget \"%s\" of the kind asked for", getName().c_str(),
             std::string(name).c_str());
    // Keeps the blank alive as long as this widget, because find hands out only a bare pointer to
    // it.
    blanks_.push_back(std::move(blank));
}

bool Widget::isTouchedAt(Vec2 location) const {
    if (!touchEnabled_ || !touchArea().contains(toLocal(location)) || !isShown()) return false;
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget) continue;
        if (!widget->enabled_) return false;
        if (widget->clipsChildren() && !widget->worldBounds().contains(location)) return false;
    }
    return true;
}

bool Widget::isIntercepted(TouchEvent event, const Touch& touch) {
    bool intercepted = false;
    for (Node* node = this; node; node = node->getParent()) {
        // The |= does not stop at the first claim, so every widget up to the root sees the event.
        if (auto* widget = dynamic_cast<Widget*>(node)) intercepted |= widget->intercept(event, touch);
    }
    return intercepted;
}

bool Widget::touchBegan(const Touch& touch) {
    if (!isTouchedAt(touch.location)) return false;
    // A second finger is swallowed, but only the first is followed.
    if (finger_ != kNoFinger) return true;
    finger_ = touch.id;
    takenOver_ = isIntercepted(TouchEvent::Began, touch);
    pressed_ = !takenOver_;
    if (pressed_) tell(TouchEvent::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    if (touch.id != finger_) return;
    // Asked before the takenOver_ test, so that an ancestor that has claimed the touch goes on
    // seeing its moves.
    const bool intercepted = isIntercepted(TouchEvent::Moved, touch);
    if (takenOver_) return;
    takenOver_ = intercepted;
    pressed_ = !takenOver_ && isTouchedAt(touch.location);
    tell(takenOver_ ? TouchEvent::Cancelled : TouchEvent::Moved);
}

void Widget::touchFinished(TouchEvent event, const Touch& touch) {
    if (touch.id != finger_) return;
    finger_ = kNoFinger;
    pressed_ = false;
    // A touch that ends off the widget turns into Cancelled before the ancestors see it, and tell
    // then makes no tap of it.
    if (!isTouchedAt(touch.location)) event = TouchEvent::Cancelled;
    if (isIntercepted(event, touch)) event = TouchEvent::Cancelled;
    if (!takenOver_) tell(event);
}

void Widget::tell(TouchEvent event) {
    // The handlers are copied, because one may bind another in its place.
    const bool isTap = event == TouchEvent::Ended;
    if (isTap) tapped();
    if (const auto handler = touchHandler_) handler(event);
    if (const auto handler = tapHandler_; handler && isTap) handler();
}

}  // namespace engine
