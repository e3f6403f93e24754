#include "ui/Dialog.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "ui/TouchBlocker.h"
#include "utils/GameHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kBackdropZ = -1;
constexpr int kLayoutZ = 1;
constexpr Color kDim{2, 6, 16, 180};
constexpr float kDimTime = 0.2f;
/// As long as the pop-out.
constexpr float kUndimTime = 0.1f;

/// Dims and blocks the whole screen, however its dialog is scaled.
class Backdrop : public Node {
public:
    Backdrop() { listenToTouches(touchBlocker()); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        renderer.fillRect({}, visibleRect(), kDim * state.tint);
    }
};

}  // namespace

bool Dialog::init(std::string_view layoutName) {
    backdrop_ = addChild(make<Backdrop>(), kBackdropZ);
    return initLayout(layoutName, kLayoutZ);
}

void Dialog::onEntryFinished() {
    if (std::exchange(opened_, true) || closing_) return;
    // A finger that rests on a button below would still press it when it is lifted.
    Director::instance().input().cancelAllTouches();
    backdrop_->setOpacity(0);
    backdrop_->runAction(act::fadeIn(kDimTime));
    // What the dialog sets up may measure the screen, so it comes before the dialog is shrunk.
    onOpen();
    if (!closing_) GameHelper::popShowAction(this);
}

void Dialog::dismiss() {
    UserData::getInstance()->soundPlay(sound::kBack);
    close();
}

void Dialog::close() {
    if (std::exchange(closing_, true)) return;
    root()->setEnabled(false);
    backdrop_->stopAllActions();
    backdrop_->runAction(act::fadeOut(kUndimTime));
    GameHelper::popHideAction(this);
}

}  // namespace zorvanta
