/*
 * Plays fingers and the wheel over small layouts and records which handlers ran. The first fixture
 * sets a button above a counting floor, so a touch is seen either to be kept or to fall through.
 * The second has a list of ten rows that note their tags, which tells a tap from a scroll. Each
 * stage call also runs a frame or more, so the order and speed of the calls decide whether a list
 * is thrown or set down.
 */
#include "LayoutFixture.h"

namespace {
using namespace engine;
using enum TouchEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the stage, where a widget without a given place ends up.
constexpr Vec2 kMiddle{240, 400};
constexpr Vec2 kElsewhere{20, 20};

/// A button in a group, over a panel that counts what gets past them.
class Touches : public tests::LayoutFixture {
protected:
    // Members are set before this body runs, so the layout is already loaded and on the stage. The
    // floor is the first child and lies beneath the group.
    Touches() {
        root->find("floor")->onTap([this] { ++floorTaps; });
        button->onTouch([this](TouchEvent event) { events.push_back(event); });
    }

    // The group is only 10 wide and the button reaches well beyond it, which the clipping case
    // below relies on.
    Widget* root = show(R"({"children": [{"name": "floor", "size": "full"},
        {"name": "group", "size": 10, "children": [{"is": "gold-button", "name": "button", "text": "GO"}]}]})");
    Widget* button = root->find("button");
    std::vector<TouchEvent> events;
    int floorTaps = 0;
};

TEST_F(Touches, AButtonKeepsItsTouchAndLetsTheRestThrough) {
    stage.drag(kMiddle, kMiddle + Vec2(30, 0), 1);
    EXPECT_THAT(events, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(floorTaps, 0);
    stage.tap(kElsewhere);
    EXPECT_EQ(floorTaps, 1);
}

TEST_F(Touches, SlidingOffCancelsAndTheLookFollowsTheFinger) {
    // A point on the button beside its middle, used to compare its look.
    const Vec2 face = kMiddle + Vec2(50, 0);
    const Color normal = stage.colorAt(face);
    stage.press(kMiddle);
    EXPECT_NE(stage.colorAt(face), normal);
    stage.moveTo(kElsewhere);
    // The look must return as soon as the finger has left, before it is lifted.
    EXPECT_EQ(stage.colorAt(face), normal);
    stage.release(kElsewhere);
    EXPECT_THAT(events, ElementsAre(Began, Moved, Cancelled));
    button->setBright(false);
    EXPECT_LT(stage.colorAt(face).r, normal.r / 2);
}

TEST_F(Touches, NoneReachWhatIsHiddenDisabledOrClippedAway) {
    auto* group = root->find<Panel>("group");
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button->setVisible(!on); }, [&](bool on) { button->setEnabled(!on); },
        [&](bool on) { group->setVisible(!on); },  [&](bool on) { group->setEnabled(!on); },
        [&](bool on) { group->setClipping(on); },
    };
    for (const auto& set : obstacles) {
        set(true);
        // The group reaches only 5 from the middle, so at 40 the tap is on the button but outside
        // the group, and clipping cuts it off. The obstacle is lifted again after each tap so that
        // it is tested alone. All five taps must fall to the floor.
        stage.tap(kMiddle + Vec2(40, 0));
        set(false);
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(floorTaps, 5);
}

TEST_F(Touches, AButtonDisabledUnderTheFingerIsNotTapped) {
    stage.press(kMiddle);
    button->setEnabled(false);
    stage.release(kMiddle);
    // The touch had begun, so the handler is still told of its end, but as a cancellation.
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
}

TEST_F(Touches, TwoFingersMakeOneTap) {
    stage.press(kMiddle, 0);
    stage.press(kMiddle, 1);
    stage.release(kMiddle, 1);
    stage.release(kMiddle, 0);
    // The second finger gives no events of its own, nor does it pass through to the floor.
    EXPECT_THAT(events, ElementsAre(Began, Ended));
    EXPECT_EQ(floorTaps, 0);
}

TEST_F(Touches, AHandlerMayRemoveItsWholeLayout) {
    // A weak reference does not keep the button alive, so it can show that the button is gone
    // after its own handler removed the tree.
    const Weak<Widget> watched = button;
    button->onTap([this] { root->removeFromParent(); });
    stage.tap(kMiddle);
    EXPECT_FALSE(watched);
}

TEST_F(Touches, ACheckBoxFlipsOnlyWhenItIsMeantTo) {
    Widget* boxes = show(R"({"children": [{"is": "switch", "name": "shown", "y": 200},
                                          {"is": "switch", "name": "flips", "y": 100, "flips": true}]})");
    for (const char* name : {"shown", "flips"}) {
        // Both boxes get a handler that does nothing, so only the "flips" setting can make the
        // difference.
        boxes->find(name)->onTap([] {});
        stage.tap(*boxes->find(name));
    }
    EXPECT_FALSE(boxes->find<CheckBox>("shown")->isSelected());
    EXPECT_TRUE(boxes->find<CheckBox>("flips")->isSelected());
}

/// Ten buttons of 100 in a list from y = 250 to y = 550.
class Scrolling : public tests::LayoutFixture {
protected:
    Scrolling() {
        // The row is captured by value, because the loop variable changes with each turn.
        for (Widget* row : list->getRows()) row->onTap([this, row] { tapped.push_back(row->getTag()); });
    }

    // Ten rows of 100 in a view of 300 leave 700 to scroll. At rest row 1 covers y = 450 to 550,
    // and the middle of the stage is the middle of row 2.
    ListView* list = show(R"({"children": [{"is": "list", "name": "list", "size": [200, 300], "spacing": 0,
        "children": [{"is": "button", "tag": "{n}", "size": [200, 100], "repeat": 10}]}]})")
                         ->find<ListView>("list");
    std::vector<int> tapped;
};

TEST_F(Scrolling, ADragCancelsTheTapButATremorDoesNot) {
    // Six units are still a tremor, so row 2 is tapped; its index counts from 0.
    stage.drag(kMiddle, kMiddle + Vec2(0, 6));
    EXPECT_THAT(tapped, ElementsAre(2));
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(list->getPercent(), 0);

    stage.press({240, 300});
    stage.moveTo({240, 440});
    // Holding still before the release takes away the speed, so the list is set down and not
    // thrown.
    stage.wait(0.5f);
    stage.release({240, 440});
    stage.wait(1);
    EXPECT_THAT(tapped, ElementsAre(2));
    EXPECT_EQ(list->getSelectedIndex(), 1);
    // Row 3 began with its middle at 300 and was carried 440 - 300 = 140 upwards.
    EXPECT_FLOAT_EQ(list->getRowByTag(3)->worldPosition().y, 440)
        << "it follows the finger, and rests with it";
}

TEST_F(Scrolling, AFlingRunsOnAndATouchCatchesIt) {
    stage.drag({240, 300}, {240, 400});
    const float released = list->getPercent();
    stage.step(5);
    EXPECT_GT(list->getPercent(), released);

    // A touch on a moving list only stops it; the row under the finger must not count as tapped.
    stage.tap(kMiddle);
    const float caught = list->getPercent();
    stage.wait(1);
    EXPECT_EQ(list->getPercent(), caught);
    EXPECT_THAT(tapped, IsEmpty());

    // 280 units in 4 frames is a hard throw. It must come to rest exactly at the end.
    stage.drag({240, 260}, {240, 540}, 4);
    stage.wait(3);
    EXPECT_EQ(list->getPercent(), 100);
}

TEST_F(Scrolling, JumpsAndTheWheelStayInRangeAndAreReported) {
    int reports = 0;
    list->onScroll([&] { ++reports; });
    list->jumpToPercent(105);
    // A jump beyond the range stops at its end: the last row's lower edge meets the list's, at
    // 250.
    EXPECT_EQ(list->getRowByTag(10)->worldBounds().y, 250);
    stage.turnWheel(kMiddle, 1);
    EXPECT_LT(list->getPercent(), 100);
    stage.turnWheel(kElsewhere, 1);
    list->jumpToPercent(-5);
    EXPECT_EQ(list->getRowByTag(1)->worldBounds().maxY(), 550);
    stage.turnWheel(kMiddle, 1);
    // Both jumps and the first turn moved the list. The turn outside it and the one at its start
    // moved nothing, so they are not reported.
    EXPECT_EQ(reports, 3);
}

TEST_F(Scrolling, RowsOutOfViewTakeNoTouches) {
    // Row 4 is centred at y = 200, below the list's lower edge at 250.
    stage.tap(*list->getRowByTag(4));
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Scrolling, ASidewaysListSelectsItsRowsAndCarriesAMarker) {
    auto* strip =
        show(R"({"children": [{"is": "list", "name": "strip", "direction": "horizontal", "spacing": 0,
        "size": [336, 104], "top": 60, "children": [{"size": [112, 104], "repeat": 4}]}]})")
            ->find<ListView>("strip");
    Node* marker = strip->content().addChild(Node::create(), 100);
    std::vector<int> selected;
    strip->onSelect([&](int index) { selected.push_back(index); });
    // The marker was added to the content directly and must not be counted as a row.
    EXPECT_EQ(strip->getRows().size(), 4u);
    EXPECT_EQ(strip->getRows()[1]->getPosition(), Vec2(168, 52));

    // The drag of 280 exceeds the range of 4 x 112 - 336 = 112, so the strip stops at its end. The
    // tap is then at 380 - 72 + 112 = 420 in the content, within the row of index 3.
    stage.drag({380, 740}, {100, 740});
    stage.wait(1);
    stage.tap({380, 740});
    EXPECT_THAT(selected, ElementsAre(3));
    // The marker sits at the content's origin, which began at the strip's left edge, 240 - 168 =
    // 72, and moved with the rows.
    EXPECT_EQ(marker->worldPosition().x, 72 - 112);
}

}  // namespace
