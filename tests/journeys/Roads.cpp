/*
 * Walks the stretches of the game that several journeys share, from the launch to a mode's button
 * and from the results back out. Each step waits for its screen before it taps.
 */
#include "Roads.h"

#include "scene/MainMenuScene.h"
#include "scene/SplashScene.h"
#include "ui/battle/RewardLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

/// Long enough for one pop-up to make way for the next.
constexpr float kPopUpSeconds = 1;
constexpr float kCardShowSeconds = 5;

void closePopUps(Player& player) {
    // Waits before each look, since a pop-up may follow the one just closed. The loop ends when a
    // wait passes with no dialog in sight.
    for (player.wait(kPopUpSeconds); const Dialog* dialog = player.find<Dialog>();
         player.wait(kPopUpSeconds)) {
        for (const char* name : {"Button_Sign", "Button_Close", "Button_back", "Button_Begin"}) {
            const Node* button = dialog->findDescendant(name);
            if (button && button->isShown()) player.tap(*button);
        }
        // The weak handle turns empty once the dialog is destroyed. A dialog with none of these
        // buttons fails here instead of looping forever.
        player.expect([shown = Weak(dialog)] { return !shown; }, "a pop-up to close");
    }
}

}  // namespace

void launchToMainMenu(Player& player) {
    player.waitFor<SplashScene>();
    player.tap(visibleCenter());
    player.waitFor<MainMenuScene>();
}

void launchMode(Player& player, std::string_view button) {
    launchToMainMenu(player);
    closePopUps(player);
    player.tap(button);
}

void leaveResults(Player& player) {
    player.expect([&] { return player.sees<RewardLayer>() || player.sees("Button_continue"); },
                  "the results");
    if (player.sees<RewardLayer>()) {
        player.wait(kCardShowSeconds);
        player.tap("Image_2");
        player.wait(kCardShowSeconds);
        player.tap("Button_Close");
        player.waitUntilGone<RewardLayer>();
    }
    player.tap("Button_continue");
}

}  // namespace tests
