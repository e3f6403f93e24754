#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A piece of the interface. Its position is that of its centre unless it is given another anchor.
///
/// A widget takes, and keeps from whatever lies below, the touches that begin on it. It takes none while it
/// or an ancestor is hidden or disabled, nor where an ancestor has clipped it away.
class Widget : public Node {
public:
    static Ref<Widget> create() { return make<Widget>(); }
    Widget();

    /// Calls back when a touch that began on the widget ends on it. Turns touches on.
    void onTap(std::function<void()> handler);
    /// Calls back for every event of a touch; one that ends elsewhere is cancelled. Turns touches on.
    void onTouch(std::function<void(TouchEvent)> handler);
    /// Buttons and scroll views start with touches on. Any other widget then merely blocks what is below it.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    bool isEnabled() const { return enabled_; }
    /// Decides about touches only; the look goes by `setBright`.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    /// Enabled and bright, or disabled and dimmed.
    void setAvailable(bool available);
    bool isPressed() const { return pressed_; }

    /// The nearest descendant of that name. When there is none of that type, logs an error and gives a blank
    /// one that is never shown, so the result needs no test.
    template <class T = Widget>
    T* find(std::string_view name) {
        if (T* found = findOptional<T>(name)) return found;
        const Ref<T> blank = make<T>();
        reportMissing(name, blank.get());
        return blank;
    }
    /// For widgets that a layout may leave out: null when there is none.
    template <class T = Widget>
    T* findOptional(std::string_view name) const {
        return dynamic_cast<T*>(findDescendant(name));
    }
    /// The nearest descendant with that tag, or null.
    Widget* findByTag(int tag) const;

    /// Another widget like this one as its layout describes it, children included. Changes made since
    /// loading are not copied.
    Ref<Widget> clone() const;
    /// Tells the widget how `clone` builds it again.
    void setRecipe(std::function<Ref<Widget>()> recipe) { recipe_ = std::move(recipe); }

    /// Where the widgets that a layout nests in this one go.
    virtual Widget& content() { return *this; }

protected:
    /// Where touches count, in the widget's own space.
    virtual Rect touchArea() const;
    virtual bool clipsChildren() const { return false; }
    /// Runs before the handlers hear of a tap.
    virtual void tapped() {}
    /// Sees the touches of this widget and of all below it. Returning true takes the touch over, which
    /// cancels it for the widget that it began on.
    virtual bool intercept(TouchEvent /*event*/, const Touch& /*touch*/) { return false; }
    /// Returns whether the widget used a turn of the mouse wheel over it.
    virtual bool wheelTurned(float /*notches*/) { return false; }

    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    static constexpr int kNoFinger = -1;

    void reportMissing(std::string_view name, Ref<Widget> blank);
    bool isTouchedAt(Vec2 location) const;
    bool isIntercepted(TouchEvent event, const Touch& touch);
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchFinished(TouchEvent event, const Touch& touch);
    void tell(TouchEvent event);

    std::function<void()> tapHandler_;
    std::function<void(TouchEvent)> touchHandler_;
    std::function<Ref<Widget>()> recipe_;
    std::vector<Ref<Widget>> blanks_;
    int finger_ = kNoFinger;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
    bool takenOver_ = false;
};

}  // namespace engine
