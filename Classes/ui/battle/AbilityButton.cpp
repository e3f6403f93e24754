/*
 * Puts an ability's icon, empty-stock glow and cool-down round a frame and counter that it only
 * borrows. A cool-down runs on two separate clocks: a one-second timer lowers secondsLeft_ and
 * sets the digits, while update drains the shade frame by frame. Readiness depends on secondsLeft_
 * alone.
 */
#include "ui/battle/AbilityButton.h"

#include "engine/render/RadialProgress.h"
#include "ui/Figures.h"

namespace zorvanta {
namespace {

constexpr char kEmptyHighlight[] = "gaoguangshanliang";
constexpr char kShadePicture[] = "ui/cdBg.png";
constexpr char kDigitsPicture[] = "ui/cdNum.png";
constexpr Size kDigitSize{18, 27};
constexpr char kTickTimer[] = "cool-down";
/// The shade goes over the layout, which the HUD adds first at the same z-order, and the digits over both.
constexpr int kShadeZ = 10;
constexpr int kDigitsZ = 20;

}  // namespace

AbilityButton::AbilityButton(Widget& frame, Label& counter, std::string icon, Node& hud)
    : frame_(frame), counter_(counter), hud_(hud), icon_(std::move(icon)) {}

bool AbilityButton::init() {
    setName(icon_);
    setPosition(frame_.getPosition());
    addCenteredFigure(*this, icon_);
    highlight_ = addCenteredFigure(*this, kEmptyHighlight);
    shade_ = hud_.addChild(RadialProgress::create(kShadePicture), kShadeZ);
    digits_ = hud_.addChild(Label::atlas("", kDigitsPicture, kDigitSize, '0'), kDigitsZ);
    if (!highlight_ || !shade_ || !digits_) return false;
    // The shade and the digits are children of the HUD, so they do not move with this node and
    // take its position here.
    shade_->setPosition(getPosition());
    digits_->setPosition(getPosition());
    shade_->setReversed(true);
    shade_->setVisible(false);
    digits_->setVisible(false);
    return true;
}

void AbilityButton::showStock(int count, bool introduced) {
    setVisible(introduced);
    frame_.setVisible(introduced);
    counter_.setVisible(introduced);
    counter_.setNumber(count);

    const bool empty = count < 1;
    highlight_->setVisible(empty);
    if (empty) {
        highlight_->resume();
    } else {
        highlight_->pause();
    }
}

void AbilityButton::startCooldown(int seconds) {
    secondsLeft_ = seconds;
    // A timer that still runs for the last digit would cut the first second short.
    unschedule(kTickTimer);
    schedule(kTickTimer, 1, [this] { countCD(); });
    // The first count is made at once. For 3 seconds the digits show 3 now, 2 after one second and
    // 1 after two, when secondsLeft_ reaches 0; the next tick hides them and stops the timer.
    countCD();
    // countCD has taken one off by now, so of 3 seconds the shade gets 2 and drains at 50 percent
    // a second.
    showCdBg(secondsLeft_);
}

void AbilityButton::countCD() {
    digits_->setVisible(isCoolingDown());
    if (isCoolingDown()) {
        digits_->setNumber(secondsLeft_--);
    } else {
        unschedule(kTickTimer);
    }
}

void AbilityButton::showCdBg(int seconds) {
    // A cool-down of 1 second arrives here as 0, which must not reach the division.
    if (seconds <= 0) return;
    shadeRate_ = 100.0f / seconds;
    shade_->setPercent(100);
    shade_->setVisible(true);
    scheduleUpdate();
}

void AbilityButton::update(float dt) {
    shade_->setPercent(shade_->getPercent() - shadeRate_ * dt);
    if (shade_->getPercent() > 0) return;
    shade_->setVisible(false);
    unscheduleUpdate();
}

}  // namespace zorvanta
