/*
 * Passes each input event first to the one process-wide hook and, unless that keeps it, on to the
 * director's input dispatcher. The hook's state also remembers the key presses it kept, so that
 * their releases are kept as well. Removing the hook leaves those keys remembered.
 */
#include "engine/app/InputEvent.h"

#include <set>

#include "engine/core/Immortal.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

struct Hook {
    std::function<bool(const InputEvent&)> callback;
    /// The key that closes the host's dialog is still down afterwards, and the game acts on releases.
    std::set<Key> keptKeys;
};

bool isKeptByHost(const InputEvent& event) {
    Hook& hook = immortal<Hook>();
    const auto callback = hook.callback;  // A copy, since it may replace itself.
    const bool kept = callback && callback(event);
    if (event.type == Type::KeyPressed && kept) hook.keptKeys.insert(event.key);
    // Worked out apart from `kept`, so that the key leaves the set even when the hook keeps the
    // release itself. If Back was kept and the hook then removed, its release is still found here
    // and held back from the game.
    const bool endsKeptPress = event.type == Type::KeyReleased && hook.keptKeys.erase(event.key) > 0;
    return kept || endsKeptPress;
}

}  // namespace

void deliverInput(const InputEvent& event) {
    if (isKeptByHost(event)) return;
    InputDispatcher& game = Director::instance().input();
    switch (event.type) {
        case Type::TouchBegan: return game.touchBegan(event.finger, event.location);
        case Type::TouchMoved: return game.touchMoved(event.finger, event.location);
        case Type::TouchEnded: return game.touchEnded(event.finger, event.location);
        case Type::Wheel: return game.wheelTurned(event.location, event.notches);
        case Type::KeyPressed: return game.keyPressed(event.key);
        case Type::KeyReleased: return game.keyReleased(event.key);
        case Type::Text: return;
    }
}

void setInputHook(std::function<bool(const InputEvent&)> hook) {
    // From here on the hook may keep the events that would have ended these touches.
    if (hook) Director::instance().input().cancelAllTouches();
    immortal<Hook>().callback = std::move(hook);
}

bool hasInputHook() {
    return immortal<Hook>().callback != nullptr;
}

}  // namespace engine
