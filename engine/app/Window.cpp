#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Screen.h"

namespace engine {
namespace {

/// Room for the title bar, in points.
constexpr int kFrameAllowance = 40;
constexpr int kSmallestSide = 120;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size fittedToDisplay(Size size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Size room = sizeOf(usable.w, usable.h - kFrameAllowance);
    return size.width <= room.width && size.height <= room.height ? size : letterbox(size, room).size();
}

void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen for
/// ever. SDL_VIDEODRIVER still has the last word on a window that is meant to be seen.
void chooseDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

void startVideo(bool offscreen) {
    chooseDriver(offscreen);
    // The mouse and the touch screen are fingers of their own; neither is to pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

SDL_Window* openWindow(const WindowSettings& settings) {
    startVideo(settings.offscreen);
    requestSurface(settings.surface);
    // The driver stays loaded until the process ends: unloading it would only leak what it holds.
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("there is no OpenGL driver");

    const Size size = fittedToDisplay(settings.size);
    SDL_Window* window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

SDL_GLContext createContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) fail("the graphics driver has no OpenGL ES 3.0");
    // Only against tearing: the frame loop keeps its own time, so a driver may refuse.
    SDL_GL_SetSwapInterval(1);
    return context;
}

}  // namespace

Rect letterbox(Size stage, Size screen) {
    const float scale = std::min(screen.width / stage.width, screen.height / stage.height);
    const Size size{std::round(stage.width * scale), std::round(stage.height * scale)};
    return {std::floor((screen.width - size.width) / 2), std::floor((screen.height - size.height) / 2),
            size.width, size.height};
}

Window::Window(const WindowSettings& settings)
    : window_(openWindow(settings), SDL_DestroyWindow),
      context_(createContext(window_.get()), SDL_GL_DeleteContext) {}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return sizeOf(width, height);
}

Vec2 Window::toStage(Vec2 point) const {
    const Size screen = size();
    const Rect box = letterbox(visibleSize(), screen);
    return (Vec2(point.x, screen.height - point.y) - box.origin()) * visibleSize().toVec2() /
           box.size().toVec2();
}

void Window::show(const std::function<void(Renderer&)>& draw) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    renderer_.drawFrame(letterbox(visibleSize(), sizeOf(width, height)), visibleSize(), draw);
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace engine
