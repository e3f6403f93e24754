/*
 * Turns SDL's mouse, finger, wheel, key and text events into the stage's input events, and answers
 * nothing for the rest. A switch on the event's type picks a helper; positions go through the
 * window's toStage, and mouse and fingers meet in one function that refuses touches beginning
 * outside the visible stage. Nothing is remembered between events, so a move or an end is passed
 * on even when its beginning was refused.
 */
#include "engine/app/SdlInput.h"

#include <SDL_events.h>

#include "engine/app/Window.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

/// No touch screen gives a finger this number.
constexpr int kMouseFinger = -1;

std::optional<InputEvent> touch(Type type, int finger, Vec2 location) {
    // A drag may run over the black bars, but nothing that waits off screen is to be pressed there.
    if (type == Type::TouchBegan && !visibleRect().contains(location)) return std::nullopt;
    return InputEvent{.type = type, .location = location, .finger = finger};
}

std::optional<InputEvent> fromButton(Type type, const SDL_MouseButtonEvent& button, const Window& window) {
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return touch(type, kMouseFinger, window.toStage({button.x, button.y}));
}

std::optional<InputEvent> fromMotion(const SDL_MouseMotionEvent& motion, const Window& window) {
    // Motion with the left button up is hovering, which a finger cannot do.
    if (!(motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
    return touch(Type::TouchMoved, kMouseFinger, window.toStage({motion.x, motion.y}));
}

std::optional<InputEvent> fromFinger(Type type, const SDL_TouchFingerEvent& finger, const Window& window) {
    // Some systems report the fingers on a laptop's pad too.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    // Only devices known to be indirect are refused; one whose kind SDL cannot tell still counts
    // as a touch screen.
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return std::nullopt;
    }
    // SDL gives finger positions as fractions of the window, while toStage wants points: in a
    // window of 800 by 600, (0.5, 0.25) becomes (400, 150).
    return touch(type, static_cast<int>(finger.fingerId),
                 window.toStage(Vec2(finger.x, finger.y) * window.size().toVec2()));
}

InputEvent fromWheel(const SDL_MouseWheelEvent& wheel, const Window& window) {
    // The precise value can hold a fraction of a notch, as smooth wheels report it.
    return {.type = Type::Wheel,
            .location = window.toStage({wheel.mouseX, wheel.mouseY}),
            .notches = wheel.preciseY};
}

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        // Other keys are still delivered, but the stage cannot tell them apart.
        default: return Key::Other;
    }
}

std::optional<InputEvent> fromKey(Type type, const SDL_KeyboardEvent& keyboard) {
    const Key key = keyOf(keyboard.keysym.sym);
    // Holding a key is one press, except that it goes on erasing.
    if (keyboard.repeat && key != Key::Backspace) return std::nullopt;
    return InputEvent{.type = type, .key = key};
}

}  // namespace

std::optional<InputEvent> translateInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return fromButton(Type::TouchBegan, event.button, window);
        case SDL_MOUSEMOTION: return fromMotion(event.motion, window);
        case SDL_MOUSEBUTTONUP: return fromButton(Type::TouchEnded, event.button, window);
        case SDL_MOUSEWHEEL: return fromWheel(event.wheel, window);
        case SDL_FINGERDOWN: return fromFinger(Type::TouchBegan, event.tfinger, window);
        case SDL_FINGERMOTION: return fromFinger(Type::TouchMoved, event.tfinger, window);
        case SDL_FINGERUP: return fromFinger(Type::TouchEnded, event.tfinger, window);
        case SDL_KEYDOWN: return fromKey(Type::KeyPressed, event.key);
        case SDL_KEYUP: return fromKey(Type::KeyReleased, event.key);
        // The string takes its own copy of the characters, which otherwise live only inside SDL's
        // event.
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace engine
