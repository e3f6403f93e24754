// A node's geometry, tree, stage events and drawing. NodeTime.cpp has its actions and timers.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// Walks the children as they are now, skipping those that a callback takes away meanwhile.
template <class Visit>
void forEachChild(const Node& parent, Visit visit) {
    // The copied references keep each child alive until the walk ends, and the parent check drops
    // those that a callback has removed or moved elsewhere.
    const std::vector<Ref<Node>> children = parent.getChildren();
    for (Node* child : children) {
        if (child->getParent() == &parent) visit(*child);
    }
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Somebody else's reference may keep a child alive after its parent, so its back pointer must
    // not dangle.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setScale(Vec2 scale) {
    scale_ = scale;
    transformStale_ = true;
}

void Node::setYaw(float degrees) {
    yaw_ = degrees;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::positionByOrigin() {
    positionedByOrigin_ = true;
    transformStale_ = true;
}

const Transform& Node::localTransform() const {
    // The matrix is rebuilt only when read after a change, so each setter that affects it must
    // mark it stale.
    if (std::exchange(transformStale_, false)) {
        const Vec2 pivot = anchor_ * contentSize_.toVec2();
        // Yaw narrows the width by its cosine: 60 degrees halves it, and 180 gives -1, the mirror
        // image.
        const float foreshortening = yaw_ == 0 ? 1 : std::cos(toRadians(yaw_));
        transform_ = Transform::of(positionedByOrigin_ ? position_ + pivot : position_, rotation_,
                                   {scale_.x * foreshortening, scale_.y});
        // Moves the origin so that the pivot lands on the translation set above. A 100 x 40 node
        // anchored at its centre has the pivot (50, 20). Positioned by origin at (10, 10) it
        // translates to (60, 30), which puts its origin back at (10, 10) at scale 1 and at (-40,
        // -10) at scale 2.
        transform_.columns[2] = transform_.apply(-pivot);
    }
    return transform_;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Rect Node::worldBounds() const {
    return worldTransform().bounds({0, 0, contentSize_.width, contentSize_.height});
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    ENGINE_ASSERT(!child->parent_, "a node can have only one parent");
    if (child->parent_) return;

    child->parent_ = this;
    child->zOrder_ = zOrder;
    if (tag != kNoTag) child->tag_ = tag;
    // The upper bound puts a newcomer behind its equals: a child of order 0 joining -1, 0 and 5
    // lands just before the 5. Drawing relies on this sorting.
    children_.emplace(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), child);

    // The child catches up with the stage events its parent has already had. If the parent is
    // still entering, its own walk may reach the child again, and the child's flag makes that
    // second call do nothing.
    if (onStage_) child->enter();
    if (entryFinished_) child->finishEntry();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The node leaves the stage while it still has its parent, so onExit can look upwards.
    exit();
    cleanUp();
    // An exit callback may have removed the node already.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        // Erasing gives up the parent's reference, perhaps the last one, so nothing may touch this
        // node afterwards.
        parent->children_.erase(std::ranges::find(parent->children_, this, &Ref<Node>::get));
    }
}

void Node::removeAllChildren() {
    forEachChild(*this, [](Node& child) { child.removeFromParent(); });
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findDescendant(std::string_view name) const {
    // A breadth-first search, which is why the nearest match wins. It goes by index because
    // inserting may move the queue.
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Node* found = queue[i]->getChildByName(name)) return found;
        queue.insert(queue.end(), queue[i]->children_.begin(), queue[i]->children_.end());
    }
    return nullptr;
}

void Node::listenToTouches(TouchHandlers handlers) {
    touchHandlers_ = std::make_shared<const TouchHandlers>(std::move(handlers));
}

void Node::listenToKeys(KeyHandlers handlers) {
    keyHandlers_ = std::make_shared<const KeyHandlers>(std::move(handlers));
}

// Each stage event looks at the flags again after every callback, which may have added or removed anything.

void Node::enter() {
    if (onStage_) return;
    onStage_ = true;
    updateSeats();
    onEnter();
    forEachChild(*this, [this](Node& child) {
        // If a callback takes this node off stage, the children not yet visited must not enter.
        if (onStage_) child.enter();
    });
}

void Node::finishEntry() {
    // Off stage there is no entry to finish, and the second flag keeps the event to one per stay;
    // exit clears it for the next.
    if (!onStage_ || entryFinished_) return;
    entryFinished_ = true;
    onEntryFinished();
    forEachChild(*this, [](Node& child) { child.finishEntry(); });
}

void Node::exit() {
    if (!onStage_) return;
    // The flags fall before any callback runs, so a removal from inside one finds the node already
    // off stage and does not repeat the exit.
    onStage_ = false;
    entryFinished_ = false;
    updateSeats();
    forEachChild(*this, [](Node& child) { child.exit(); });
    onExit();
}

void Node::render(Renderer& renderer, const DrawState& parent) {
    // A hidden or fully transparent node skips its whole subtree, since its children inherit both.
    if (!visible_ || tint_.a == 0) return;
    drawTree(renderer,
             {parent.transform * localTransform(), tint_ == kWhite ? parent.tint : parent.tint * tint_});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // One iterator serves both loops because the children are sorted: with orders -2, -1, 0 and 3,
    // the first two are drawn before the content and the rest after it.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(renderer, state);
    draw(renderer, state);
    for (; child != children_.end(); ++child) (*child)->render(renderer, state);
}

}  // namespace engine
