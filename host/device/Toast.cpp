/*
 * Stacks short messages at the bottom of the overlay and lets each one fade in, age and remove
 * itself. The overlay's children are the only record of what is showing, so all() collects the
 * toasts from there each time. Positions are set only in show(); since lifetimes are equal, the
 * oldest toast, at the top, expires first and leaves no gap.
 */
#include "host/device/Toast.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace host {
namespace {

using namespace engine;

constexpr float kLifetime = 3;
constexpr float kFadeTime = 0.2f;
constexpr std::size_t kMostAtOnce = 3;
constexpr int kZOrder = 1;

constexpr const char* kLayout = "device/Toast.json";
constexpr float kMaxTextWidth = 400;
constexpr Vec2 kPadding{26, 18};
constexpr float kBottom = 150;
constexpr float kGap = 4;

}  // namespace

void Toast::show(const std::string& message) {
    // all() returns its own list, so removing a toast does not disturb the loop. A repeated
    // message thus starts afresh as the newest.
    for (Toast* toast : all()) {
        if (toast->message_ == message) toast->removeFromParent();
    }
    if (all().size() == kMostAtOnce) all().front()->removeFromParent();
    Director::instance().overlay().addChild(make<Toast>(message), kZOrder);

    // A newest toast 50 high stands at 150 and puts the next one at 204.
    float y = kBottom;
    std::vector<Toast*> newestFirst = all();
    std::ranges::reverse(newestFirst);
    for (Toast* toast : newestFirst) {
        toast->setPosition({visibleCenter().x, y});
        y += toast->getContentSize().height + kGap;
    }
}

std::vector<std::string> Toast::showing() {
    std::vector<std::string> messages;
    for (const Toast* toast : all()) messages.push_back(toast->message_);
    return messages;
}

std::vector<Toast*> Toast::all() {
    std::vector<Toast*> toasts;
    for (Node* node : Director::instance().overlay().getChildren()) {
        if (auto* toast = dynamic_cast<Toast*>(node)) toasts.push_back(toast);
    }
    return toasts;
}

bool Toast::init() {
    Widget* pane = addChild(loadLayout(kLayout));
    if (!pane) return false;
    Label& label = *pane->find<Label>("Message");
    label.setText(message_);
    // Measured without a box first, so a short message keeps a narrow pane.
    if (label.getContentSize().width > kMaxTextWidth) label.setBox({kMaxTextWidth, 0});

    const Vec2 extent = label.getContentSize().toVec2() + kPadding * 2.0f;
    const Size size{extent.x, extent.y};
    pane->setContentSize(size);
    label.setPosition(size.center());
    setContentSize(size);
    setAnchorPoint(kAnchorBottom);
    setOpacity(0);
    scheduleUpdate();
    return true;
}

void Toast::update(float dt) {
    age_ += dt;
    // Leaving here keeps the presence below from going negative, which the cast to a byte could
    // not hold.
    if (age_ >= kLifetime) return removeFromParent();
    // The smallest of the three gives both fades: at age 0.1 or 2.9 the toast is half opaque, and
    // from 0.2 to 2.8 fully.
    const float presence = std::min({age_, kLifetime - age_, kFadeTime}) / kFadeTime;
    setOpacity(static_cast<std::uint8_t>(255 * presence));
}

}  // namespace host
