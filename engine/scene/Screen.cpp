/*
 * Derives the visible size, on each call, from the design size and screen size that the setters
 * store.
 */
#include "engine/scene/Screen.h"

namespace engine {
namespace {
Size designSize{480, 800};
Size screenSize;
}  // namespace

Size visibleSize() {
    if (screenSize.width <= 0) return designSize;
    // A design width of 480 on 1080 x 1920 pixels gives a height of 853, rounded from 853.33.
    return {designSize.width, std::round(screenSize.height * designSize.width / screenSize.width)};
}

Rect visibleRect() {
    const Size size = visibleSize();
    return {0, 0, size.width, size.height};
}

Vec2 visibleCenter() {
    return visibleSize().center();
}

void setScreenSize(Size pixels) {
    screenSize = pixels;
}

void setDesignResolution(Size design) {
    designSize = design;
}

}  // namespace engine
