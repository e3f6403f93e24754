#pragma once

#include "engine/app/FramePacer.h"

union SDL_Event;

namespace engine {

class Application;
class Window;

/// Runs a launched application in a window: input, frames and pictures. Minimising is going to the
/// background.
class FrameLoop {
public:
    FrameLoop(Application& application, Window& window) : application_(application), window_(window) {}

    /// Returns when the window is closed or the director has ended.
    void run();

private:
    void pollEvents();
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void runDueFrames();

    Application& application_;
    Window& window_;
    FramePacer pacer_;
    bool inBackground_ = false;
};

}  // namespace engine
