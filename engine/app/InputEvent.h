#pragma once

#include <functional>
#include <string>

#include "engine/scene/Input.h"

namespace engine {

/// Something the player did, in the stage's terms.
struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, Wheel, KeyPressed, KeyReleased, Text };

    Type type;
    Vec2 location{0};
    int finger = 0;
    float notches = 0;
    Key key = Key::Other;
    /// What was typed, in UTF-8. Only the hook hears of it.
    std::string text;
};

/// Offers the event to the hook, then to the running scene.
void deliverInput(const InputEvent& event);

/// Lets the host see every event first, for a dialog of its own over the game; it answers true to keep the
/// event from the game, which then also misses the release of a key whose press was kept. Setting a hook
/// cancels the touches under way and turns typing on. Null removes it, which the hook itself may do.
void setInputHook(std::function<bool(const InputEvent&)> hook);
bool hasInputHook();

}  // namespace engine
