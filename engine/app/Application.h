#pragma once

namespace engine {

/// The bit depths of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;

    bool operator==(const SurfaceAttributes&) const = default;
};

/// The game's entry object. A process has one, made by `startHook`. The host asks it for the surface
/// attributes, opens the window, launches it, and from then on tells it when it leaves and regains the
/// screen.
class Application {
public:
    /// Null until one has been constructed.
    static Application* current() { return current_; }

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (current_ == this) current_ = nullptr;
    }

    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Sets the game up and starts its first scene; false ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

protected:
    Application() { current_ = this; }

private:
    static inline Application* current_ = nullptr;
};

/// Defined by the game, and called by the host before anything else: makes the game's Application.
[[gnu::visibility("default")]] void startHook();

}  // namespace engine
