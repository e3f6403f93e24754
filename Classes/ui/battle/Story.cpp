/*
 * Plays a dialogue line by line over a shade that listens for the taps. Each changeContent sends
 * the previous speaker out and brings the next one in; linesShown_ counts the lines begun and so
 * is also the index of the next. touchEnabled_ is off from the start of a change until the new
 * portrait has settled, and taps in between are ignored. After the last line one more tap runs the
 * callback and removes the story.
 */
#include "ui/battle/Story.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "ui/LayoutLayer.h"
#include "ui/TouchBlocker.h"

namespace zorvanta {
namespace {

constexpr int kZOrder = 10001;
constexpr int kPortraitTagBase = 10000;
constexpr std::uint8_t kShade = 150;

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
/// Keeps a hasty second tap from skipping a line unread.
constexpr float kSettleSeconds = 0.2f;

constexpr int kPilot = 1;
constexpr int kRadio = 2;
constexpr int kCommander = 3;

constexpr float kPilotAboveBottom = 100;
constexpr float kEnemyBelowTop = 150;

/// How a speaker comes on: with which layout, at what height and from which side.
struct Entrance {
    std::string layout;
    float y = 0;
    bool fromLeft = false;

    // On a screen 640 wide, a portrait 300 wide goes from x = 640 to 340 on the right, or from
    // -300 to 0 on the left.
    Vec2 offScreen(float width) const { return {fromLeft ? -width : visibleSize().width, y}; }
    Vec2 slideIn(float width) const { return {fromLeft ? width : -width, 0}; }
};

Entrance entranceOf(int speaker) {
    const float height = visibleSize().height;
    switch (speaker) {
        case kPilot: return {.layout = "StoryHeroManLayer", .y = kPilotAboveBottom};
        case kRadio: return {.layout = "StoryHeroWomanLayer", .y = height / 2, .fromLeft = true};
        case kCommander: return {.layout = "StoryCommanderLayer", .y = height / 2, .fromLeft = true};
        default:
            // Speaker 4 gets StoryBossLayer1 and speaker 5 StoryBossLayer2.
            return {.layout = format("StoryBossLayer%d", speaker - kCommander), .y = height - kEnemyBelowTop};
    }
}

}  // namespace

void Story::show(Node* node, std::vector<StoryData> lines, std::function<void()> backFunc) {
    const Ref<Story> story = create(std::move(lines));
    // Has to be in place before addChild, because a story without lines finishes on its first
    // entry.
    story->setBackFunc(std::move(backFunc));
    node->addChild(story, kZOrder, kTag);
}

void Story::preload(const std::vector<StoryData>& lines) {
    for (const StoryData& line : lines) loadGameLayout(entranceOf(line.speaker).layout);
}

bool Story::init() {
    addChild(ColorLayer::create(kBlack.withAlpha(kShade)));
    TouchHandlers handlers = touchBlocker();
    handlers.began = [this](const Touch&) { return touchBegan(); };
    listenToTouches(std::move(handlers));
    return true;
}

void Story::onEntryFinished() {
    // Coming back from a pushed scene is an entry too, and must not skip a line.
    if (linesShown_ == 0) changeContent();
}

bool Story::touchBegan() {
    if (touchEnabled_) changeContent();
    return true;
}

void Story::changeContent() {
    touchEnabled_ = false;
    if (linesShown_ >= lines_.size()) {
        // Called before the removal, which may release the story and the callback with it.
        if (backFunc_) backFunc_();
        return removeFromParent();
    }

    // The previous line is dealt with before the new one is fetched. getStoryItem writes the
    // line's text into the speaker's portrait, so with one speaker twice in a row the other order
    // would put the old text back.
    if (linesShown_ > 0) {
        const StoryData& previous = lines_[linesShown_ - 1];
        moveOutofScreenBySpeaker(*getStoryItem(previous), previous);
    }
    const StoryData& line = lines_[linesShown_++];
    Widget* portrait = getStoryItem(line);
    // Without its layout, whose absence is logged, the rest of the dialogue cannot be played.
    if (!portrait) {
        // Makes the call below take the finishing branch, so the callback still runs.
        linesShown_ = lines_.size();
        return changeContent();
    }
    moveIntoScreenBySpeaker(*portrait, line);
}

Widget* Story::getStoryItem(const StoryData& line) {
    // Each speaker has one portrait, kept as a child under a tag of its own, 10003 for speaker 3.
    // It is loaded for the speaker's first line and reused later with new text.
    const int tag = kPortraitTagBase + line.speaker;
    auto* portrait = static_cast<Widget*>(getChildByTag(tag));
    if (!portrait) portrait = addChild(loadGameLayout(entranceOf(line.speaker).layout), 0, tag);
    if (portrait) portrait->find<Label>("Label_tips")->setText(line.content);
    return portrait;
}

void Story::moveIntoScreenBySpeaker(Widget& portrait, const StoryData& line) {
    const Entrance entrance = entranceOf(line.speaker);
    const float width = portrait.getContentSize().width;
    // One who speaks twice in a row has just been sent out.
    portrait.stopAllActions();
    portrait.setPosition(entrance.offScreen(width));
    // Taps count again after 0.3 + 0.2 = 0.5 seconds. Nothing else turns them back on, so this
    // sequence has to run to its end.
    portrait.runAction(act::sequence({act::moveBy(kSlideInSeconds, entrance.slideIn(width)),
                                      act::delay(kSettleSeconds), act::call([this] { enableTouch(); })}));
}

void Story::moveOutofScreenBySpeaker(Widget& portrait, const StoryData& line) {
    const Vec2 slideIn = entranceOf(line.speaker).slideIn(portrait.getContentSize().width);
    portrait.runAction(act::moveBy(kSlideOutSeconds, -slideIn));
}

}  // namespace zorvanta
