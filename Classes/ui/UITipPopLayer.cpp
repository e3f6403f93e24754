/*
 * Hands a short text to the device's toast and keeps a layer on the running scene for a second,
 * which can swallow touches and ends by running a callback. The shorter calls go through show,
 * which swaps any older tip for the new one under a fixed tag.
 */
#include "ui/UITipPopLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "platform/AndroidInterface.h"
#include "ui/TouchBlocker.h"

namespace zorvanta {
namespace {

constexpr int kTipTag = 12345;
constexpr int kTipZ = 9999;
constexpr float kLifetime = 1;
constexpr Vec2 kOffsetFromCenter{0, 80};

}  // namespace

void UITipPopLayer::show(Type type, std::string tip, bool swallow, Callback callback) {
    const Ref<UITipPopLayer> layer = create(type, std::move(tip), swallow, std::move(callback));
    Scene* scene = Director::instance().runningScene();
    // With no running scene the layer is released on return, and its callback never runs.
    if (!scene) return;
    if (Node* older = scene->getChildByTag(kTipTag)) older->removeFromParent();
    layer->setPosition(scene->getContentSize().center() + kOffsetFromCenter);
    scene->addChild(layer, kTipZ, kTipTag);
}

void UITipPopLayer::showInfo(std::string tip) {
    show(Type::TIP_INFO, std::move(tip), false, {});
}

void UITipPopLayer::showNoGold(Callback callback) {
    show(Type::TIP_NO_GOLD, "No enough gold coins", true, std::move(callback));
}

Ref<UITipPopLayer> UITipPopLayer::create(Type type, std::string tip, bool swallow, Callback callback) {
    return make<UITipPopLayer>(type, std::move(tip), swallow, std::move(callback));
}

UITipPopLayer::UITipPopLayer(Type type, std::string tip, bool swallow, Callback callback)
    : type_(type), tip_(std::move(tip)), swallow_(swallow), callback_(std::move(callback)) {}

bool UITipPopLayer::init() {
    AndroidInterface::getInstance()->showToast(tip_);
    if (swallow_) listenToTouches(touchBlocker());
    // The callback comes before the removal because it is stored in this layer, which the removal
    // may destroy.
    runAction(act::sequence({act::delay(kLifetime), act::call([this] { afterShow(); }), act::removeSelf()}));
    return true;
}

}  // namespace zorvanta
