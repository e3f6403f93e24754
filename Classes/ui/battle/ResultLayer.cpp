/*
 * Runs a result screen as a chain of callbacks: playBanner waits for the armature's entrance to
 * end, slideIn brings in one panel with its figure, and both then call the step they were given.
 * showContinueButton ends the chain by wiring and showing the two buttons. From then on the
 * visible continue button tells onEntryFinished to refresh the upgrade hint whenever the screen is
 * entered again.
 */
#include "ui/battle/ResultLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "scene/UpgradeScene1.h"
#include "ui/Figures.h"
#include "utils/GameHelper.h"

namespace zorvanta {
namespace {

constexpr float kScorePerGold = 9.876543f;
/// The movement that keeps a banner alive once it has come in.
constexpr char kBannerIdle[] = "idle";
constexpr float kBannerRest = 0.2f;
constexpr float kSlideTime = 0.3f;
constexpr float kHintPause = 0.5f;

constexpr char kContinueButton[] = "Button_continue";
constexpr char kUpgradeHint[] = "Image_upgrade";

}  // namespace

int ResultLayer::goldForScore(int score) {
    // The cast drops the fraction: 100 points / 9.876543 is about 10.125 and pays 10, while 9
    // points pay nothing.
    return static_cast<int>(static_cast<float>(score) / kScorePerGold);
}

bool ResultLayer::init(std::string_view layoutName) {
    if (!initLayout(layoutName)) return false;
    find(kUpgradeHint)->runAction(GameHelper::repeatForeverLiquidAction(kHintPause));
    return true;
}

void ResultLayer::playBanner(const std::string& name, Vec2 position, std::function<void()> next) {
    afterBanner_ = std::move(next);
    Armature* banner = addFigure(*this, name, position);
    // Without an armature no movement would ever complete, so the chain has to go on from here.
    if (!banner) return restAfterBanner();
    banner->setMovementHandler(std::bind_front(&ResultLayer::movementEventCallBack, this));
}

void ResultLayer::movementEventCallBack(Armature& banner, MovementEvent event, const std::string& movement) {
    // The handler stays set while the idle movement plays. Checking for the entrance's name keeps
    // an event of the idle movement from running the next step a second time.
    if (event != MovementEvent::Complete || movement != banner.getName()) return;
    banner.play(kBannerIdle, Loop::Forever);
    restAfterBanner();
}

void ResultLayer::restAfterBanner() {
    runAction(act::sequence({act::delay(kBannerRest), act::call(afterBanner_)}));
}

void ResultLayer::slideIn(const Row& row, int figure, std::function<void()> next) {
    Widget* panel = find(row.panel);
    panel->find<Label>(row.label)->setNumber(figure);
    // Keeps the panel on a whole unit: a centre at 567.5 plus kScoreRow's 60 gives 627.5, cut to
    // 627.
    const float y = std::trunc(visibleCenter().y + row.height);
    // Moved a screen width to the left before it is made visible, so that it is not seen at its
    // place in the layout first.
    panel->setPosition({-visibleSize().width, y});
    panel->setVisible(true);
    panel->runAction(
        act::sequence({act::moveTo(kSlideTime, {visibleCenter().x, y}), act::call(std::move(next))}));
}

void ResultLayer::showContinueButton() {
    onTap(kContinueButton, &ResultLayer::menuContinueCallback)->setVisible(true);
    onTap("Button_upgrade", &ResultLayer::menuUpgradeCallback)->setVisible(true);
    refreshUpgradeHint();
}

void ResultLayer::menuUpgradeCallback() {
    Director::instance().pushScene(UpgradeScene1::createScene());
}

void ResultLayer::onEntryFinished() {
    // Back from the upgrade screen there may be nothing left that the player can afford.
    if (find(kContinueButton)->isVisible()) refreshUpgradeHint();
}

void ResultLayer::refreshUpgradeHint() {
    find(kUpgradeHint)->setVisible(UserData::getInstance()->upgardeBtnIsShow());
}

}  // namespace zorvanta
