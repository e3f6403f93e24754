/*
 * Starts an Xvfb server and acts on its windows through Xlib. The constructor runs the server,
 * reads the display number from its output and connects, after which findWindow picks a window by
 * title and stores it for the size, picture and close operations. Those have nothing to work on
 * until a search has succeeded, and a failed search forgets the earlier window.
 */
#include "tests/desktop/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <regex>
#include <span>

namespace tests {
namespace {

/// The server picks a free display, and writes its number on a line once it is ready.
std::string displayOf(const Process& server) {
    // The number must be followed by a line break, so one that is half written is not taken. Other
    // lines may surround it, because the server's messages go to the same output.
    const std::regex numberLine(R"((?:^|\n)(\d+)\n)");
    std::string output;
    std::smatch match;
    // The match points into output, so the text has to live outside the lambda and stay unchanged
    // until the number is read from it.
    if (!eventually([&] { return std::regex_search(output = server.output(), match, numberLine); })) {
        throw std::runtime_error("Xvfb did not start: " + output);
    }
    return ":" + match.str(1);
}

bool isShownWithTitle(Display* display, Window window, const std::string& title) {
    XWindowAttributes attributes;
    XTextProperty name;
    // A window that has gone makes this call fail. Xlib's default error handler would end the test
    // program, which is why the constructor installs one that carries on.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    if (!XGetWMName(display, window, &name)) return false;
    const bool matches = title == reinterpret_cast<const char*>(name.value);
    XFree(name.value);
    return matches;
}

}  // namespace

// The members are built in the order server, name, connection, each from the one before, and
// destroyed in reverse, so the connection closes before the server is stopped. The screen is large
// enough to hold the game's 480x800 window whole.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp"}),
      name_(displayOf(server_)),
      connection_(XOpenDisplay(name_.c_str()), XCloseDisplay) {
    if (!connection_) throw std::runtime_error("cannot connect to " + name_);
    // A window may go between being listed and being asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

bool VirtualDisplay::findWindow(const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection_.get(), DefaultRootWindow(connection_.get()), &root, &parent, &children, &count);
    window_ = 0;
    // Children are listed from the bottom up, so among several matches the topmost is kept.
    for (const Window child : std::span(children, count)) {
        if (isShownWithTitle(connection_.get(), child, title)) window_ = child;
    }
    XFree(children);
    return window_ != 0;
}

engine::Size VirtualDisplay::windowSize() const {
    // Zeroed first, so a window that has gone gives 0 x 0 and not leftover values.
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection_.get(), window_, &attributes);
    return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
}

bool VirtualDisplay::windowShowsAPicture() const {
    const engine::Size size = windowSize();
    XImage* image = XGetImage(connection_.get(), window_, 0, 0, static_cast<unsigned>(size.width),
                              static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    if (!image) return false;
    bool varies = false;
    for (int y = 0; y < image->height && !varies; ++y) {
        // Compares with the top left pixel; one that differs is enough, and the outer loop stops
        // after that row.
        for (int x = 0; x < image->width; ++x) varies |= XGetPixel(image, x, y) != XGetPixel(image, 0, 0);
    }
    XDestroyImage(image);
    return varies;
}

void VirtualDisplay::closeWindow() const {
    Display* display = connection_.get();
    // A polite request, as window managers send it, that leaves the game to shut down by itself.
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window_,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window_, False, NoEventMask, &event);
    // Xlib buffers requests, so without this the message could stay unsent while the test waits
    // for the game to exit.
    XFlush(display);
}

}  // namespace tests
