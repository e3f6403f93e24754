/*
 * Plays through the purchase of energy as a player would, by tapping buttons and reading the
 * screen. The first test tries each offer one coin short and then with the exact price, comparing
 * the live profile, the saved one and the numbers shown. The second removes the dialog while its
 * follow-up to a refused purchase may still be pending.
 */
#include "scene/BossLevelScene.h"
#include "scene/LevelScene.h"
#include "tests/dialogs/Fixture.h"
#include "ui/UICostItem.h"
#include "ui/dialogs/BuyEnergyLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"

namespace tests {
using namespace zorvanta;

TEST(BuyEnergy, EachOfferTakesExactlyItsPriceAndNothingWhenOneCoinIsShort) {
    Player player(veteran().withEnergy(0));
    player.goTo<LevelScene>();
    player.tap("Button_BuyEnergy");
    waitForDialog<BuyEnergyLayer>(player);
    player.screenshot("dialogs/energy");

    const struct {
        const char* button;
        int price;
        int energy;
    } offers[] = {{"Button_BuyOne", 2000, 1}, {"Button_BuyTen", 20000, 10}};
    for (const auto& [button, price, energy] : offers) {
        SCOPED_TRACE(button);
        // Read anew for each offer, because the purchase before it has already raised the energy.
        const int before = player.profile().getEneryNum();
        player.profile().setOwnGolds(price - 1);
        player.tap(button);
        EXPECT_EQ(lastToast(), "No enough gold coins");
        EXPECT_EQ(player.profile().getOwnGolds(), price - 1);
        EXPECT_EQ(player.profile().getEneryNum(), before);

        // A refusal also brings up this second dialog. The last coin is added while it is open, so
        // the cost display must have caught up by the time it has closed.
        player.waitFor<UIChaozhiLayer>();
        player.profile().addGolds(1);
        player.tap("Button_back");
        player.waitUntilGone<UIChaozhiLayer>();
        EXPECT_EQ(player.find<UICostItem>()->getGoldNum(), price);

        player.tap(button);
        EXPECT_EQ(lastToast(), "acquire vitality x" + std::to_string(energy));
        // Starting from exactly the price, a balance of 0 shows that the full price was taken and
        // nothing more. Reading the saved profile shows that the purchase was also stored.
        EXPECT_EQ(player.savedProfile().gold, 0);
        EXPECT_EQ(player.savedProfile().energy, before + energy);
        EXPECT_EQ(player.find<UICostItem>()->getGoldNum(), 0);
        EXPECT_EQ(std::stoi(player.read("AtlasLabel_Energy")), before + energy);
    }
    player.tap("Button_Close");
    player.waitUntilGone<BuyEnergyLayer>();
}

TEST(BuyEnergy, TheNoGoldTipMayOutliveTheDialog) {
    Player player(veteran().withEnergy(0).withGold(0));
    player.goTo<BossLevelScene>();
    player.tap("Button_Go");
    player.tap("Button_BuyOne");
    // Removed right after the refusal, before the wait gives the tip time to open the free-gold
    // dialog. That dialog must not appear once the one that asked for it is gone.
    player.find<BuyEnergyLayer>()->removeFromParent();
    player.wait(2);
    EXPECT_FALSE(player.sees<UIChaozhiLayer>());
}

}  // namespace tests
