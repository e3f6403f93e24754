#include <functional>

#include "engine/scene/Director.h"
#include "tests/dialogs/Fixture.h"
#include "ui/battle/RewardLayer.h"
#include "ui/battle/UIFightguide.h"
#include "ui/battle/UIPauseLayer.h"
#include "ui/battle/UIPropguide.h"
#include "ui/battle/UIResurrectionLayer.h"
#include "ui/dialogs/BuyEnergyLayer.h"
#include "ui/dialogs/EvaluationLayer.h"
#include "ui/dialogs/LuckyLayer.h"
#include "ui/dialogs/RecommandWingmanLayer.h"
#include "ui/dialogs/SavedProgressDialog.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UINoticeLayer.h"
#include "ui/dialogs/UIPropLayer.h"
#include "ui/dialogs/UIReadyPopLayer.h"
#include "ui/dialogs/UIServiceLayer.h"
#include "ui/dialogs/UISettingLayer.h"
#include "ui/dialogs/UISignLayer.h"
#include "ui/dialogs/UITiantiLayer.h"
#include "ui/dialogs/UIZhanjiUnlockLayer.h"
#include "ui/dialogs/WeaponNotArmLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

struct Opening {
    const char* name;
    std::function<Ref<LayoutLayer>()> make;
};

/// Every dialog of the game, and the pause menu, which looks like one.
const Opening kDialogs[] = {
    {"weapons", [] { return UIReadyPopLayer::create(UIReadyPopLayer::POP_WEAPON); }},
    {"wingmen", [] { return UIReadyPopLayer::create(UIReadyPopLayer::POP_WINGMAN); }},
    {"energy", [] { return BuyEnergyLayer::create(); }},
    {"rating", [] { return EvaluationLayer::create(); }},
    {"lucky-draw", [] { return LuckyLayer::create(); }},
    {"recommended-wingman", [] { return RecommandWingmanLayer::create(); }},
    {"free-gold", [] { return UIChaozhiLayer::create(); }},
    {"contact", [] { return UIContactUsLayer::create(); }},
    {"service", [] { return UIServiceLayer::create(); }},
    {"notice", [] { return UINoticeLayer::create(); }},
    {"props", [] { return UIPropLayer::create(); }},
    {"settings", [] { return UISettingLayer::create(); }},
    {"sign-in", [] { return UISignLayer::create(nullptr); }},
    {"endless", [] { return UITiantiLayer::create(); }},
    {"fighter-unlock", [] { return UIZhanjiUnlockLayer::create(); }},
    {"weapon-not-armed", [] { return WeaponNotArmLayer::create(); }},
    {"reward-cards", [] { return RewardLayer::create(nullptr); }},
    {"revive", [] { return UIResurrectionLayer::create(); }},
    {"flying-lesson", [] { return UIFightguide::create(); }},
    {"pick-up-lesson", [] { return UIPropguide::create(); }},
    {"pause", [] { return UIPauseLayer::create(); }},
    {"saved-progress",
     [] {
         return SavedProgressDialog::create(
             "Your saved progress could not be read. It has been kept as\n"
             "/home/a-player-with-a-long-name/.local/share/zorvanta/store.db.unreadable-12",
             nullptr);
     }},
};

/// What makes up a dialog's frame: the panels that its layout stands on, and every control that can be seen,
/// though not the rows that a list has scrolled out of sight. A shade over the whole screen is none of it.
void collectFrame(const Node& node, bool isRoot, std::vector<const Widget*>& parts) {
    for (const Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const bool isPart =
            dynamic_cast<const Button*>(child) || (isRoot && dynamic_cast<const Panel*>(child));
        if (isPart && child->getContentSize() != visibleSize())
            parts.push_back(static_cast<const Widget*>(child));
        if (!dynamic_cast<const ScrollView*>(child)) collectFrame(*child, false, parts);
    }
}

std::string describe(const Rect& r) {
    return format("(%.1f, %.1f) %.1f x %.1f", r.x, r.y, r.width, r.height);
}

class DialogsAtHeight : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Phones, DialogsAtHeight, testing::Values(720, 800, 1067));

/// A phone rounds its corners and lays its status and gesture bars over the top and bottom of the screen, so
/// a frame that comes nearer than this to either edge cannot be seen whole.
constexpr float kClearance = 24;

TEST_P(DialogsAtHeight, KeepTheirWholeFrameOnTheScreen) {
    Player player(veteran(), {.height = GetParam()});
    const Rect seen{0, kClearance, visibleSize().width, visibleSize().height - 2 * kClearance};
    goToQuietMenu(player);
    for (const Opening& opening : kDialogs) {
        SCOPED_TRACE(opening.name);
        const Ref<LayoutLayer> dialog = opening.make();
        ASSERT_TRUE(dialog);
        player.add(dialog, 9999);
        player.expect([&] { return !dialog->hasActions(); }, "the pop-in");
        player.screenshot(format("dialogs/frames/%.0f-%s", GetParam(), opening.name));

        std::vector<const Widget*> frame;
        collectFrame(*dialog->root(), true, frame);
        EXPECT_FALSE(frame.empty());
        for (const Widget* part : frame) {
            const Rect bounds = part->worldBounds();
            EXPECT_EQ(united(bounds, seen), seen)
                << (part->getName().empty() ? "a panel" : part->getName()) << " " << describe(bounds);
        }
        dialog->removeFromParent();
        player.step();
    }
}

}  // namespace
}  // namespace tests
