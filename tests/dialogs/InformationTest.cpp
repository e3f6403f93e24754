/*
 * Opens the information dialogs over a quiet main menu and checks what the player sees, hears and
 * can tap in them. A dialog is reached either through the menu's own button or through
 * openOverMenu, which adds it to the menu directly. From there a test finds controls by name, taps
 * them, and waits for the dialog to be gone or for the next screen to come. Both dialogs that show
 * a phone number share expectToDial.
 */
#include <algorithm>

#include "data/DataCenter.h"
#include "tests/dialogs/Fixture.h"
#include "tests/support/LogWatch.h"
#include "ui/UICostItem.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UIEndlessLayer.h"
#include "ui/dialogs/UINoticeLayer.h"
#include "ui/dialogs/UIPropLayer.h"
#include "ui/dialogs/UIServiceLayer.h"
#include "ui/dialogs/UITiantiLayer.h"
#include "utils/ResourceNames.h"

namespace tests {
using namespace zorvanta;

namespace {

// Needs no button on the menu, so it also serves dialogs that the menu does not offer at the
// moment. The reference is to the dialog that waitForDialog finds.
template <class Dialog>
Dialog& openOverMenu(Player& player) {
    goToQuietMenu(player).addChild(Dialog::create(), 100);
    return waitForDialog<Dialog>(player);
}

// The log watch has to exist before the tap to catch the line that the tap logs. A count of
// exactly one fails a dead control as well as one that dials twice. The number is read from the
// label, so what is shown and what is dialled must agree.
void expectToDial(Player& player, std::string_view control) {
    const LogWatch log;
    player.tap(control);
    EXPECT_EQ(std::ranges::count(log.lines(), "phone num = " + player.read("Label_PhoneNum")), 1) << control;
    EXPECT_EQ(lastToast(), "Dialling is not available on this device.");
}

// A count of zero or less gives an empty string.
std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

}  // namespace

TEST(PhoneDialogs, ContactDialsFromItsButtonAndItsPicture) {
    Player player;
    goToQuietMenu(player);
    player.tap("Button_ContactUs");
    waitForDialog<UIContactUsLayer>(player);
    player.screenshot("dialogs/contact");
    expectToDial(player, "Button_CallPhone");
    expectToDial(player, "Image_Phone");
    player.tap("Button_Close");
    player.waitUntilGone<UIContactUsLayer>();
}

TEST(PhoneDialogs, ServiceDialsAndOffersNoOtherGames) {
    Player player;
    openOverMenu<UIServiceLayer>(player);
    player.screenshot("dialogs/service");
    EXPECT_FALSE(player.sees("Button_More") || player.sees("Label_CT_Tip"));
    expectToDial(player, "Button_CallPhone");
    player.tap("Button_Close");
    player.waitUntilGone<UIServiceLayer>();
}

TEST(Notice, ShowsTheServersTextAndClosesWithTheConfirmSound) {
    Player player(veteran(), {.online = true});
    goToQuietMenu(player);
    player.tap("Button_Notice");
    const Widget& board = waitForDialog<UINoticeLayer>(player).find<ScrollView>("ScrollView_7")->content();
    player.screenshot("dialogs/notice");
    EXPECT_NE(player.profile().getNoticeString(), "");
    // The cast is to a reference, so a child that is not a Label throws and fails the test.
    EXPECT_EQ(dynamic_cast<Label&>(*board.getChildByTag(100)).getText(), player.profile().getNoticeString());

    // Counted after the dialog has opened, because the tap on the menu may have made the same
    // sound; the one that is added must come from Button_Begin.
    const int heard = timesHeard(sound::kButton);
    player.tap("Button_Begin");
    player.waitUntilGone<UINoticeLayer>();
    EXPECT_EQ(timesHeard(sound::kButton), heard + 1);
}

TEST(Notice, AShortTextIsCentredALongOneScrollsAndNoneLeavesTheBoard) {
    // One dialog takes all five in turn, so the order matters: the empty text follows the longest
    // (34 characters 3000 times, 102,000 in all), and a label or scroll height left over from it
    // would show. The 5000 letters in a row have no space to wrap at. The last text mixes bytes
    // that are not UTF-8 with printf conversions, which must stay plain text.
    const struct {
        const char* name;
        std::string text;
        bool scrolls;
    } notices[] = {
        {"long", repeated("All pilots, report to the hangar. ", 3000), true},
        {"empty", "", false},
        {"unbroken", std::string(5000, 'W'), true},
        {"short", "Double gold this weekend!", false},
        {"not-utf8", repeated("\xff\xfe caf\xe9 \xf0\x9f %s%n \xc0\x80", 4), false},
    };
    Player player;
    UINoticeLayer& dialog = openOverMenu<UINoticeLayer>(player);
    ScrollView& view = *dialog.find<ScrollView>("ScrollView_7");
    const Rect box = view.worldBounds();

    for (const auto& [name, text, scrolls] : notices) {
        SCOPED_TRACE(name);
        dialog.updateNotice(text);
        // The drag at the end of the previous round may have left the view scrolled, and the
        // checks below measure from the top.
        view.jumpToPercent(0);
        player.screenshot(format("dialogs/notice-%s", name));
        ASSERT_EQ(view.content().getChildren().size(), 1u);
        const Node& label = *view.content().getChildren()[0];
        EXPECT_EQ(label.getContentSize().width, view.getContentSize().width);
        if (scrolls) {
            // Y grows upwards, so maxY is the top edge. A text taller than the board has to start
            // there, or its first lines would be out of reach.
            EXPECT_NEAR(label.worldBounds().maxY(), box.maxY(), 1);
        } else {
            EXPECT_NEAR(label.worldBounds().center().y, box.center().y, 1);
        }
        // Dragging up by 100 brings later text into view; a text that fits must stay at 0 percent.
        player.drag(box.center(), box.center() + Vec2(0, 100));
        EXPECT_EQ(view.getPercent() > 0, scrolls);
    }
}

TEST(EndlessInvitation, ClosesOrLeadsToTheLeaderboard) {
    Player player;
    openOverMenu<UITiantiLayer>(player);
    player.screenshot("dialogs/endless-invitation");
    player.tap("Button_back");
    player.waitUntilGone<UITiantiLayer>();

    openOverMenu<UITiantiLayer>(player);
    player.tap("Button_Go");
    player.waitFor<UIEndlessLayer>();
}

TEST(PropList, ListsEachPropOnceAndTellsItsHandler) {
    // Declared ahead of the player, so it is destroyed after the player and everything that the
    // player owns.
    struct Handler final : PropLayerDelegate {
        int calls = 0;
        void propLayerClosed() override { ++calls; }
    } handler;
    Player player(veteran().withGold(4321));
    UIPropLayer& dialog = openOverMenu<UIPropLayer>(player);
    dialog.setHandler(&handler);
    player.screenshot("dialogs/props");
    EXPECT_EQ(dialog.find<ListView>("ListView_Item")->getRows().size(),
              DataCenter::getInstance()->getPropeDatas().size());
    EXPECT_EQ(player.find<UICostItem>()->getGoldNum(), 4321);
    EXPECT_FALSE(player.sees("Button_back"));

    player.tap("Button_open");
    player.waitUntilGone<UIPropLayer>();
    EXPECT_EQ(handler.calls, 1);
}

}  // namespace tests
