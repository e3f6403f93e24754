/*
 * Puts dialogs, tips and a cost item on a simulated screen, then taps, waits and reads back what
 * happened. Evidence comes from the names a sample dialog records, from a tap counter lying
 * beneath and from the colours of drawn pixels. Game time moves only when the stage steps, so the
 * waits place a tap before, during or after an opening or closing.
 */
#include "ui/Dialog.h"

#include <gmock/gmock.h>

#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "host/device/Toast.h"
#include "tests/support/Stage.h"
#include "ui/UICostItem.h"
#include "ui/UITipPopLayer.h"
#include "utils/ArmatureHelper.h"

namespace {
using namespace zorvanta;
using testing::ElementsAre;

class SampleDialog : public Dialog {
public:
    // Handlers can be bound by widget name only after the base has loaded the layout, hence the
    // early return. A handler may take nothing or the tapped widget.
    bool init() override {
        if (!Dialog::init("../KitDialog")) return false;
        onTap("Button_Close", &SampleDialog::close);
        onTap("Button_Take", &SampleDialog::take);
        onTap("Button_2", &SampleDialog::buy);
        return true;
    }

    // What was called, in order. Comparing the whole list also catches a call too many.
    std::vector<std::string> heard;

private:
    void onOpen() override { heard.emplace_back("open"); }
    void take() { heard.emplace_back("take"); }
    void buy(Widget& sender) { heard.push_back(sender.getName()); }
};

/// A white screen that counts the taps that reach it.
class Floor : public Panel {
public:
    // Anchored bottom-left and as large as the visible screen, it lies under any point a test
    // taps, so a touch that gets past a dialog is counted.
    Floor() {
        setAnchorPoint(kAnchorBottomLeft);
        setContentSize(visibleSize());
        setFill(kWhite);
        onTap([this] { ++taps; });
    }

    int taps = 0;
};

// Far from the middle, where a dialog's own content is, so a tap here tests the blocking of the
// screen around it.
constexpr Vec2 kCorner{4, 4};

class KitAtHeight : public testing::TestWithParam<int> {};

TEST_P(KitAtHeight, APlaneAndADialogAreDrawnAndAnswerTouches) {
    tests::Stage stage(GetParam());
    Widget* screen = stage.add(loadLayout("ui/KitSample.json"));
    const Vec2 hangar{240, 160};
    // Taken before the plane is added, so that a different colour afterwards proves the plane was
    // drawn.
    const Color empty = stage.colorAt(hangar);
    Armature* plane = stage.add(ArmatureHelper::createArmature("flights", "zhuzhanji1"));
    plane->setPosition(hangar);
    EXPECT_NE(stage.colorAt(hangar), empty);
    Ref<SampleDialog> dialog;
    screen->find("Button_Back")->onTap([plane] { plane->play("bianxing"); });
    screen->find("Button_Go")->onTap([&] { dialog = stage.add(make<SampleDialog>()); });

    // This button keeps its distance from the top edge: at heights 720, 800 and 1067 the tap goes
    // to y = 690, 770 and 1037. The next tap has a fixed height above the bottom.
    stage.tap({38, GetParam() - 30});
    EXPECT_TRUE(plane->isPlaying());
    stage.screenshot(format("kit-screen-%d", GetParam()));
    stage.tap({240, 48});
    ASSERT_TRUE(dialog);
    // Lets the opening finish, 36 frames, so that the buttons are at their final places when their
    // positions are read.
    stage.wait(0.6f);
    stage.tap(*dialog->find("Button_2"));
    // Button_Take is tapped by its distance from the screen's centre, not by name, which also
    // checks that the dialog is centred at each height.
    stage.tap(visibleCenter() - Vec2(0, 224));
    EXPECT_THAT(dialog->heard, ElementsAre("open", "Button_2", "take"));
    stage.screenshot(format("kit-dialog-%d", GetParam()));
    stage.tap(*dialog->find("Button_Close"));
    stage.wait(0.2f);
    // The Ref keeps the dialog alive after it has left the scene, so its parent can still be asked
    // for.
    EXPECT_EQ(dialog->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, KitAtHeight, testing::Values(720, 800, 1067));

TEST(Dialog, BlocksAndDimsTheWholeScreenWhileItIsStillSmall) {
    tests::Stage stage;
    Floor* floor = stage.add(make<Floor>());
    SampleDialog* dialog = stage.add(make<SampleDialog>());
    stage.tap(kCorner);
    stage.step(5);
    // Only a few frames have passed, so the dialog is still growing, yet the shade must already
    // cover the corner: white has a red of 255, and less than 200 means dimmed.
    EXPECT_LT(dialog->getScale().x, 0.5f);
    EXPECT_LT(stage.colorAt(kCorner).r, 200);
    EXPECT_EQ(floor->taps, 0);
}

// The press lands on the floor before the dialog exists and the release comes after. The floor
// must not take the pair for a tap.
TEST(Dialog, AFingerThatWasAlreadyDownPressesNothingBelowIt) {
    tests::Stage stage;
    Floor* floor = stage.add(make<Floor>());
    stage.press(kCorner);
    stage.add(make<SampleDialog>());
    stage.release(kCorner);
    EXPECT_EQ(floor->taps, 0);
}

TEST(Dialog, TakesNoTouchesOnceItIsClosing) {
    tests::Stage stage;
    Floor* floor = stage.add(make<Floor>());
    const Ref<SampleDialog> dialog = stage.add(make<SampleDialog>());
    stage.wait(0.6f);

    const Vec2 take = dialog->find("Button_Take")->worldPosition();
    stage.press(take, 1);
    dialog->close();
    // Sent straight to the input, because the stage's release would run a frame. This way the
    // finger lifts in the very frame in which the dialog began to close.
    Director::instance().input().touchEnded(1, take);
    stage.tap(take);
    // Closing twice must do no harm.
    dialog->close();
    EXPECT_THAT(dialog->heard, ElementsAre("open"));
    EXPECT_EQ(floor->taps, 0);

    // Once the closing has run its course the dialog no longer blocks, and the same point reaches
    // the floor.
    stage.wait(0.1f);
    stage.tap(take);
    EXPECT_EQ(floor->taps, 1);
}

TEST(Dialog, DoesNotOpenAgainWhenItsSceneReturns) {
    tests::Stage stage;
    SampleDialog* dialog = stage.add(make<SampleDialog>());
    stage.wait(0.6f);
    Director::instance().pushScene(Scene::create());
    stage.step();
    Director::instance().popScene();
    stage.step(2);
    // Leaving and re-entering the scene must neither restart the opening animation nor report a
    // second "open".
    EXPECT_EQ(dialog->getScale(), Vec2(1));
    EXPECT_THAT(dialog->heard, ElementsAre("open"));
}

TEST(Tip, BlocksForASecondAndThenCallsBack) {
    tests::Stage stage;
    Floor* floor = stage.add(make<Floor>());
    int calls = 0;
    UITipPopLayer::showNoGold({floor, [&] { ++calls; }});
    EXPECT_THAT(host::Toast::showing(), ElementsAre("No enough gold coins"));
    stage.wait(0.9f);
    stage.tap(kCorner);
    // Neither count can be negative, so a sum of zero proves both: no callback yet, and no tap let
    // through.
    EXPECT_EQ(calls + floor->taps, 0);
    stage.wait(0.2f);
    stage.tap(kCorner);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(floor->taps, 1);
}

TEST(Tip, NeverCallsBackOnceReplacedOrOrphaned) {
    tests::Stage stage;
    Floor* floor = stage.add(make<Floor>());
    UITipPopLayer::showNoGold({floor, [] { ADD_FAILURE() << "replaced"; }});
    UITipPopLayer::showInfo("Newer");
    // The newer tip has taken the place of the blocking one, so the floor is reachable at once.
    stage.tap(kCorner);
    EXPECT_EQ(floor->taps, 1);
    // Longer than the second a tip lasts, so a callback that was still pending would fire here and
    // fail the test.
    stage.wait(1.5f);

    UITipPopLayer::showNoGold({floor, [] { ADD_FAILURE() << "orphaned"; }});
    floor->removeFromParent();
    stage.wait(1.5f);
}

TEST(CostItem, ShowsOnlyWhatItIsUpdatedWith) {
    tests::Stage stage;
    UICostItem* item = stage.add(UICostItem::create(0));
    const Label* number = item->find<Label>("Label_Number");
    EXPECT_EQ(number->getText(), "0");
    item->updateGold(123456);
    // Changes the stored number but not the label, which keeps the 123456 given to updateGold.
    item->setGoldNum(5);
    EXPECT_EQ(number->getText(), "123456");
    EXPECT_EQ(item->getGoldNum(), 5);
}

}  // namespace
