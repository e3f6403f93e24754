#include "host/device/Toast.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "host/device/Plate.h"

namespace host {
namespace {

using namespace engine;

constexpr float kLifetime = 3;
constexpr float kFadeTime = 0.2f;
constexpr std::size_t kMostAtOnce = 3;
constexpr int kZOrder = 1;

constexpr float kTextSize = 18;
constexpr float kMaxTextWidth = 400;
constexpr Vec2 kPadding{20, 12};
constexpr float kCut = 10;
constexpr float kBottom = 150;
constexpr float kGap = 10;

}  // namespace

void Toast::show(const std::string& message) {
    for (Toast* toast : all()) {
        if (toast->message_ == message) toast->removeFromParent();
    }
    if (all().size() == kMostAtOnce) all().front()->removeFromParent();
    Director::instance().overlay().addChild(make<Toast>(message), kZOrder);

    float y = kBottom;
    const std::vector<Toast*> toasts = all();
    for (Toast* toast : std::views::reverse(toasts)) {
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

Toast::Toast(std::string message) : message_(std::move(message)) {
    const Ref<Label> label = Label::system(message_, "Play", kTextSize);
    label->setTextColor(kPaleText);
    label->setAlignment(TextAlign::Center);
    if (label->getContentSize().width > kMaxTextWidth) label->setBox({kMaxTextWidth, 0});

    const Vec2 extent = label->getContentSize().toVec2() + kPadding * 2.0f;
    const Size size{extent.x, extent.y};
    addChild(makePlate(size, kCut))->setPosition(size.center());
    addChild(label)->setPosition(size.center());
    setContentSize(size);
    setAnchorPoint(kAnchorBottom);
    setOpacity(0);
    scheduleUpdate();
}

void Toast::update(float dt) {
    age_ += dt;
    if (age_ >= kLifetime) return removeFromParent();
    const float presence = std::min({age_, kLifetime - age_, kFadeTime}) / kFadeTime;
    setOpacity(static_cast<std::uint8_t>(255 * presence));
}

}  // namespace host
