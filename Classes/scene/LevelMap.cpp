/*
 * Fills three scroll views with layouts and works mainly on the front one, the route. The stars,
 * the marker and the scroll position all start from a level's button, found by its tag; a level
 * without a button is passed over. When the route scrolls, the other two views are set to its
 * percentage. load must have succeeded before the other methods are called, since the route is
 * null until then.
 */
#include "scene/LevelMap.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "ui/Figures.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {
namespace {

constexpr char kMarkerGlow[] = "guankaxuanzhong2";
constexpr char kEarnedStar[] = "ui/GameUi1/star2.png";
constexpr int kMostDrifters = 8;
/// Scrolls a little past the level, towards the nearer end of the map.
constexpr float kOvershootPercent = 5;

Widget* fill(ScrollView& view, std::string_view layoutName) {
    Widget* layout = view.content().addChild(loadGameLayout(layoutName));
    if (layout) view.setInnerSize(layout->getContentSize());
    return layout;
}

/// The larger a thing is, the slower it turns: one of 220 by 220 takes five minutes.
void setTurning(Widget& drifter) {
    const Size size = drifter.getContentSize();
    // The random 0 to 4 seconds can put things of equal size out of step: 110 by 110 takes 75 to
    // 79 seconds.
    const float seconds = static_cast<float>(nextRandom() % 5) + size.width * size.height / (220 * 220) * 300;
    drifter.runAction(act::forever(act::rotateBy(seconds, nextRandom() % 2 == 1 ? -360.0f : 360.0f)));
}

}  // namespace

bool LevelMap::load(Widget& screen, std::string_view routeLayout) {
    views_ = {screen.find<ScrollView>("ScrollView_Level"), screen.find<ScrollView>("ScrollView_Level2"),
              screen.find<ScrollView>("ScrollView_Level3")};
    route_ = fill(*views_[0], routeLayout);
    const Widget* middle = fill(*views_[1], "LevelLayer2");
    const Widget* sky = fill(*views_[2], "LevelLayer3");
    if (!route_ || !middle || !sky) return false;

    views_[0]->onScroll([this] { menuScrollEventCallBack(); });
    // The numbers may have gaps, so a missing drifter does not end the search.
    for (int number = 1; number <= kMostDrifters; ++number) {
        if (Widget* drifter = middle->findOptional(format("Image_%d", number))) setTurning(*drifter);
    }
    marker_ = route_->find("Image_currLevel");
    addCenteredFigure(*marker_, kMarkerGlow);
    return true;
}

void LevelMap::menuScrollEventCallBack() const {
    for (ScrollView* behind : {views_[1], views_[2]}) behind->jumpToPercent(views_[0]->getPercent());
}

void LevelMap::showStars(int level, int stars) const {
    const Widget* button = buttonOf(level);
    // With 2 stars, Image_star1 and Image_star2 change and a third keeps the layout's picture.
    for (int number = 1; button && number <= stars; ++number) {
        auto* star = button->findOptional<ImageView>(format("Image_star%d", number));
        if (!star) return;
        star->setPicture(kEarnedStar);
    }
}

void LevelMap::lightRouteTo(int level) const {
    if (auto* stretch = route_->findOptional<CheckBox>(format("CheckBox_%d", level)))
        stretch->setSelected(true);
}

void LevelMap::mark(int level, Vec2 offset) const {
    if (const Widget* button = buttonOf(level)) marker_->setPosition(placeOf(*button) + offset);
}

void LevelMap::scrollTo(int level) const {
    const Widget* button = buttonOf(level);
    if (!button) return;
    // The percentage counts from the top while y counts from the bottom: on a route 4000 high, y =
    // 1000 gives 75 and scrolls to 80, y = 3000 gives 25 and scrolls to 20.
    const float percent = 100 - placeOf(*button).y / route_->getContentSize().height * 100;
    jumpToPercent(percent >= 50 ? percent + kOvershootPercent : percent - kOvershootPercent);
}

void LevelMap::jumpToPercent(float percent) const {
    for (ScrollView* view : views_) view->jumpToPercent(percent);
}

}  // namespace zorvanta
