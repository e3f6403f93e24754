/*
 * Offers a new touch to the listening nodes from the front backwards and remembers which of them
 * claimed it; its later events go to those claimants alone. Wheel turns stop at the first node
 * that uses them, while keys go to all listeners. Handlers may change the scene, the nodes or the
 * touches, so the code works on copies and references of its own and checks each node again just
 * before calling it.
 */
#include "engine/scene/InputDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Asked again before every handler, because the one before may have removed the node or left the scene.
bool canHear(const Node& node) {
    return node.isOnStage() && !Director::instance().isChangingScene();
}

}  // namespace

void InputDispatcher::touchBegan(int id, Vec2 location) {
    // If the id is still in use, the claimants of the old touch hear that it is over before the
    // new one replaces it.
    touchCancelled(id);
    Finger finger{.touch = {id, location, location, location}};
    for (Node* node : listeners()) {
        // A copy, so that a handler may replace the node's handlers while it runs.
        const auto handlers = node->touchHandlers_;
        if (!handlers || !handlers->began || !canHear(*node) || !handlers->began(finger.touch)) continue;
        finger.claimants.emplace_back(node);
        // If a button in front claims the touch and swallows it, a map behind is not asked.
        // Without swallowing, both can claim it.
        if (handlers->swallow) break;
    }
    fingers_[id] = std::move(finger);
}

void InputDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);
    moving_ = found->second;
    tellClaimants(moving_, &TouchHandlers::moved);
}

void InputDispatcher::touchEnded(int id, Vec2 location) {
    // Taken out before the handlers run, so a cancelAllTouches from one of them cannot end this
    // touch a second time.
    auto entry = fingers_.extract(id);
    if (!entry) return;
    Touch& touch = entry.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    tellClaimants(entry.mapped(), &TouchHandlers::ended);
}

void InputDispatcher::touchCancelled(int id) {
    if (const auto entry = fingers_.extract(id)) tellClaimants(entry.mapped(), &TouchHandlers::cancelled);
}

// Starts from the first finger each time instead of keeping an iterator, since handlers may change
// the map.
void InputDispatcher::cancelAllTouches() {
    while (!fingers_.empty()) touchCancelled(fingers_.begin()->first);
}

void InputDispatcher::wheelTurned(Vec2 location, float notches) {
    for (Node* node : listeners()) {
        const auto handlers = node->touchHandlers_;
        if (handlers && handlers->wheel && canHear(*node) && handlers->wheel(location, notches)) return;
    }
}

void InputDispatcher::keyPressed(Key key) {
    tellOfKey(key, &KeyHandlers::pressed);
}

void InputDispatcher::keyReleased(Key key) {
    tellOfKey(key, &KeyHandlers::released);
}

std::vector<Ref<Node>> InputDispatcher::listeners() {
    std::vector<Ref<Node>> found;
    Director& director = Director::instance();
    if (Scene* scene = director.runningScene()) collectListeners(*scene, found);
    // It is drawn over the scene, so it hears first.
    if (Node* overlay = director.existingOverlay()) collectListeners(*overlay, found);
    // Collected in drawing order, back to front, and turned round here.
    std::ranges::reverse(found);
    return found;
}

void InputDispatcher::collectListeners(Node& node, std::vector<Ref<Node>>& found) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    auto child = children.begin();
    // Relies on children sorted by z-order: negative ones lie behind their parent. Children at -1,
    // 0 and 2 are collected as -1, parent, 0, 2, and so hear in the order 2, 0, parent, -1.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectListeners(**child, found);
    if (node.touchHandlers_ || node.keyHandlers_) found.emplace_back(&node);
    for (; child != children.end(); ++child) collectListeners(**child, found);
}

void InputDispatcher::tellClaimants(const Finger& finger, TouchHandler handler) {
    for (const Weak<Node>& claimant : finger.claimants) {
        if (!claimant) continue;
        // Chosen anew for each claimant, so one that has left the stage gets a cancellation while
        // the others still hear the end.
        TouchHandler chosen = handler;
        if (!canHear(*claimant.get())) {
            // A node that can no longer act on the touch must still learn that it is over.
            if (handler == &TouchHandlers::moved) continue;
            chosen = &TouchHandlers::cancelled;
        }
        const auto handlers = claimant->touchHandlers_;
        if (const auto& callback = (*handlers).*chosen) callback(finger.touch);
    }
}

void InputDispatcher::tellOfKey(Key key, std::function<void(Key)> KeyHandlers::*handler) {
    for (Node* node : listeners()) {
        const auto handlers = node->keyHandlers_;
        // Once a handler asks for a scene change, canHear is false for every node, and the
        // remaining ones do not hear the key.
        if (handlers && (*handlers).*handler && canHear(*node)) ((*handlers).*handler)(key);
    }
}

}  // namespace engine
