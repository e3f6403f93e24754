#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// A window on a larger content, which the player drags, flings, or turns the mouse wheel over.
/// What is to scroll is added to `content()`. A drag cancels the tap on the child that it began on.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    static Ref<ScrollView> create() { return make<ScrollView>(); }
    ScrollView();

    Widget& content() override { return *content_; }
    /// The content is never smaller than the view. It keeps its distance from the start.
    void setInnerSize(Size size);
    void setContentSize(Size size) override;
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// The colour of the thin bar that shows where in the content the view is; transparent at first.
    void setBarColor(Color color) { barColor_ = color; }

    /// 0 is the top or the left end, 100 the other; 0 when the content fits.
    float getPercent() const;
    /// Stops any motion. The percentage is held to its range.
    void jumpToPercent(float percent);
    /// Calls back whenever the content has moved.
    void onScroll(std::function<void()> handler) { scrollHandler_ = std::move(handler); }

protected:
    bool intercept(TouchEvent event, const Touch& touch) override;
    bool wheelTurned(float notches) override;
    void update(float dt) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    /// The part of a motion that scrolls towards the end.
    float along(Vec2 motion) const;
    float range() const;
    void scrollTo(float offset);
    void drag(const Touch& touch);

    Widget* content_;
    Size innerSize_;
    Direction direction_ = Direction::Vertical;
    Color barColor_ = kBlack.withAlpha(0);
    std::function<void()> scrollHandler_;
    float offset_ = 0;  ///< From the start of the content.
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    int finger_ = 0;
    bool held_ = false;
    bool dragging_ = false;
};

}  // namespace engine
