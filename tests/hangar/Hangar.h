// What the tests of the hangar share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "host/device/Toast.h"
#include "scene/ReadyScene.h"
#include "tests/player/Player.h"
#include "tests/support/LogWatch.h"
#include "ui/UICostItem.h"

namespace tests {

using namespace zorvanta;

/// Long enough for a dialog to pop in, or for a fighter switch.
constexpr float kMoment = 0.6f;

/// The row of a list that stands for the fighter, weapon or wingman of that id.
inline Widget& rowOf(Player& player, std::string_view list, int id) {
    return *player.find<ListView>(list)->getRowByTag(id);
}

inline void chooseFighter(Player& player, int id) {
    player.tap(rowOf(player, "ListView_Planes", id));
}

/// The amount that a counter or a price under this node shows.
inline std::string goldIn(const Node& holder) {
    return dynamic_cast<Label&>(*holder.findDescendant("Label_Number")).getText();
}

inline std::string purse(Player& player) {
    return goldIn(*player.find("GoldItem"));
}

inline bool isToasted(const std::string& message) {
    return std::ranges::count(host::Toast::showing(), message) > 0;
}

inline int timesHeard(const char* sound) {
    return Audio::instance().timesPlayed(UserData::soundFile(sound));
}

inline long timesRecorded(const LogWatch& log, const std::string& event) {
    return std::ranges::count(log.lines(), "analytics: event " + event);
}

}  // namespace tests
