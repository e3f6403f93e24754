#pragma once

#include <map>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands the device's input, in stage coordinates, to the nodes of the running scene.
class InputDispatcher {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAllTouches();

    void wheelTurned(Vec2 location, float notches);
    void keyPressed(Key key);
    void keyReleased(Key key);

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> claimants;
    };
    using TouchHandler = std::function<void(const Touch&)> TouchHandlers::*;

    /// The nodes that listen to anything, the last drawn first.
    static std::vector<Ref<Node>> listeners();
    static void collectListeners(Node& node, std::vector<Ref<Node>>& found);
    static void tellClaimants(const Finger& finger, TouchHandler handler);
    static void tellOfKey(Key key, std::function<void(Key)> KeyHandlers::*handler);

    std::map<int, Finger> fingers_;
    /// A copy of the finger that moves, since a handler may end its touch. Its storage is reused.
    Finger moving_;
};

}  // namespace engine
