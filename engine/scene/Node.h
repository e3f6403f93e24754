#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class Renderer;
struct KeyHandlers;
struct Timer;
struct TouchHandlers;

/// Where and how a node is drawn, once all its ancestors have had their say.
struct DrawState {
    Transform transform;
    Color tint;
};

/// A thing on the stage. It owns its children, which inherit its transform, colour and opacity.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create() { return make<Node>(); }
    Node();
    /// The second half of construction, run by `make`; false discards the node.
    virtual bool init() { return true; }

    // Geometry. A node's space starts at the bottom left of its content; its position is where its anchor
    // lies.

    Vec2 getPosition() const { return position_; }
    /// Every move goes through here, those of actions too.
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    Vec2 getScale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2(scale)); }
    /// Degrees about the vertical axis, seen without perspective: 90 is edge-on, 180 is the mirror image.
    float getYaw() const { return yaw_; }
    void setYaw(float degrees);
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// From this node's space to its parent's.
    const Transform& localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The content's bounds on the stage.
    Rect worldBounds() const;

    // Look.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    Color getColor() const { return tint_.withAlpha(255); }
    void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    std::uint8_t getOpacity() const { return tint_.a; }
    void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }

    // Tree. Children are drawn by z-order, then in the order added; those below 0 go behind their parent.

    /// Returns the child, which the parent now keeps alive. A null child (its failure is logged) is ignored.
    template <class T>
    T* addChild(const Ref<T>& child, int zOrder = 0, int tag = kNoTag) {
        addChild(child.get(), zOrder, tag);
        return child;
    }
    /// Without a tag the child keeps the one it has.
    void addChild(Node* child, int zOrder = 0, int tag = kNoTag);
    /// Also ends the actions and timers of this node and of all below it. Safe from inside any callback.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// In drawing order. Walk a copy if children may come or go meanwhile.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// Among the direct children; null when there is none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// The nearest descendant of that name; null when there is none.
    Node* findDescendant(std::string_view name) const;

    int getZOrder() const { return zOrder_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool isOnStage() const { return onStage_; }

    // Actions and timers. They wait while the node is off stage.

    /// The action first advances in the next frame.
    void runAction(Ref<Action> action);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }
    /// Holds the actions that the node has now; later ones run.
    void pauseActions();
    void resumeActions();

    /// Has `update` called every frame, lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Calls back every `interval` seconds. A running timer of that name keeps its progress.
    void schedule(std::string_view name, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);

    // Input: see Input.h. A node has one set of each.

    void listenToTouches(TouchHandlers handlers);
    void listenToKeys(KeyHandlers handlers);

    /// Draws this node and all below it.
    void render(Renderer& renderer, const DrawState& parent);

protected:
    ~Node() override;

    // Hooks. None needs to call this class's version.

    /// The node has come on stage, before its children do.
    virtual void onEnter() {}
    /// The transition that brought the scene is over, or there was none. Parents hear it before children.
    virtual void onEntryFinished() {}
    /// The node has left the stage, after its children did.
    virtual void onExit() {}
    virtual void update(float /*dt*/) {}
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children and, among them, the content. A node that clips wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

    /// Makes the position that of the node's origin; the anchor is then only what it scales and turns about.
    void positionByOrigin();

private:
    friend class Director;
    friend class InputDispatcher;
    friend class Roster;
    friend class Scheduler;

    /// The node's place in one of the scheduler's rosters.
    struct Seat {
        int index = -1;
    };

    void enter();
    void finishEntry();
    void exit();
    void cleanUp();
    void addTimer(std::string_view name, float interval, bool repeats, std::function<void()> callback);
    /// Joins or leaves the scheduler's rosters, so that only nodes with something to do cost a frame
    /// anything.
    void updateSeats();

    Vec2 position_{0};
    Vec2 scale_{1};
    Vec2 anchor_{0};
    Size contentSize_;
    float rotation_ = 0;
    float yaw_ = 0;
    mutable Transform transform_;
    mutable bool transformStale_ = false;
    bool positionedByOrigin_ = false;
    bool visible_ = true;
    bool onStage_ = false;
    bool entryFinished_ = false;
    bool wantsUpdate_ = false;
    Color tint_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    std::vector<Ref<Action>> actions_;
    std::vector<Ref<Timer>> timers_;
    int updatePriority_ = 0;
    Seat actionSeat_;
    Seat updateSeat_;
    Seat timerSeat_;

    std::shared_ptr<const TouchHandlers> touchHandlers_;
    std::shared_ptr<const KeyHandlers> keyHandlers_;
};

}  // namespace engine
