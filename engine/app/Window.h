#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/GlRenderer.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    /// In the desktop's points; a window that would not fit the display shrinks in proportion.
    Size size;
    SurfaceAttributes surface;
    /// A window that nobody sees needs no display.
    bool offscreen = false;
};

/// The largest rectangle of the stage's proportions in the middle of a screen.
Rect letterbox(Size stage, Size screen);

/// A resizable window with the process's GL context. It shows the visible stage between black bars.
class Window {
public:
    /// Throws std::runtime_error, with a line for the user, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);

    /// In points, which a dense screen draws with several pixels.
    Size size() const;
    /// From points below and right of the window's top left to the stage.
    Vec2 toStage(Vec2 point) const;

    /// Draws a frame and puts it on the screen.
    void show(const std::function<void(Renderer&)>& draw);

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    GlRenderer renderer_;
};

}  // namespace engine
