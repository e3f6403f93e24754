#pragma once

#include <array>
#include <string_view>

#include "engine/ui/Layout.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// The scrolling map of a level-select screen: the route with its level buttons, and two planes behind it.
/// All three scroll by the same percentage, so the shorter ones seem further away.
class LevelMap {
public:
    LevelMap() = default;
    LevelMap(const LevelMap&) = delete;
    LevelMap& operator=(const LevelMap&) = delete;

    /// Fills the scroll views of the screen's layout, which must outlive the map. False if a layout is
    /// missing.
    bool load(Widget& screen, std::string_view routeLayout);

    Widget& route() const { return *route_; }
    /// Null when the route has no such level.
    Widget* buttonOf(int level) const { return route_->findByTag(level); }

    void showStars(int level, int stars) const;
    /// Lights the stretch of the route that leads to a level.
    void lightRouteTo(int level) const;
    /// Puts the marker on a level's button, `offset` from its centre.
    void mark(int level, Vec2 offset) const;
    void scrollTo(int level) const;
    void jumpToPercent(float percent) const;

private:
    /// The planes behind follow the route.
    void menuScrollEventCallBack() const;
    Vec2 placeOf(const Widget& button) const { return route_->toLocal(button.worldPosition()); }

    std::array<ScrollView*, 3> views_{};  ///< From the front to the back.
    Widget* route_ = nullptr;
    Widget* marker_ = nullptr;
};

}  // namespace zorvanta
