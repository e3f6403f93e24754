#include "ui/dialogs/UIChaozhiLayer.h"

#include "engine/actions/Actions.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kDialogZ = 9999;
constexpr float kHalfTurnSeconds = 2;

// The pop codes.
constexpr int kOfferSometimes = 1;
constexpr int kOfferAlways = 2;
constexpr int kVisitsPerOffer = 5;

}  // namespace

void UIChaozhiLayer::open(Node& parent, Callback callback, int tag) {
    if (tag != kNoTag && parent.getChildByTag(tag)) return;
    const Ref<UIChaozhiLayer> dialog = create();
    if (!dialog) return;
    dialog->setCallBack(std::move(callback));
    parent.addChild(dialog, kDialogZ, tag);
}

bool UIChaozhiLayer::isDueOnVisit(int visit) {
    const int code = UserData::getInstance()->getPopCode();
    return code == kOfferAlways || (code == kOfferSometimes && (visit - 1) % kVisitsPerOffer == 0);
}

bool UIChaozhiLayer::init() {
    if (!Dialog::init("ChaozhiLayer")) return false;
    find("Image_flash")->runAction(act::forever(act::rotateBy(kHalfTurnSeconds, 180)));
    onTap("Button_back", &UIChaozhiLayer::menuBackCallback);
    onTap("Image_freegold", &UIChaozhiLayer::menuFreeCallback);
    return true;
}

void UIChaozhiLayer::menuBackCallback() {
    dismiss();
    if (callback_) callback_();
    AndroidInterface::getInstance()->getCurrTapjoyMoney();
}

void UIChaozhiLayer::menuFreeCallback() {
    logDebug("------- menuFreeCallback ------------");
    UserData::getInstance()->soundPlay(sound::kButton);
    AndroidInterface::getInstance()->showTapjoyOffers(whileAlive(this, [this] { reportCredit(); }));
}

void UIChaozhiLayer::reportCredit() const {
    const auto trace = [](int step) { logDebug("------- menuFreeCallback -------%d-----", step); };
    trace(1);
    if (callback_) {
        trace(2);
        callback_();
        trace(3);
    }
    trace(4);
}

}  // namespace zorvanta
