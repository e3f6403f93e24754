#pragma once

#include <functional>

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "logic/GuideMark.h"
#include "ui/battle/GuideSteps.h"
#include "utils/Prelude.h"

namespace zorvanta {

class UIGuidetalk;

/// The tutorial's overlay. It says a line, then darkens the screen but for the one control to press, and
/// blocks every touch but those in a hole on that control. There is one at most, which each screen takes over
/// from the one before.
class Guider : public Layer {
public:
    /// A step is known by the mark that it leaves in the profile.
    using Place = GuideMark;

    /// Shows a step over the node and stores it as the guide mark. `backFunc` runs at the end of the two
    /// steps that point at nothing, `FightReady` and `WeaponTip`.
    static void showGuide(Node* node, Place place, std::function<void()> backFunc = nullptr);
    static void hide();
    /// Makes the overlay when there is none.
    static Guider* getInstance();

    bool init() override;

    /// Where touches reach the screen below.
    const Rect& getHole() const { return step_.hole; }
    /// The part of the screen that is not darkened, as the stencil stands now, on the screen.
    Rect getLitArea() const;
    /// Whether the step has played in and waits for the player.
    bool isTouchEnabled() const { return touchEnabled_; }

private:
    void reset();
    void changeShowByPlace(Place place);
    void showTalk();
    void afterTalk();
    void showClipNode();
    void showHand();
    void enableTouch() { touchEnabled_ = true; }
    void finishStep();
    bool touchBegan(const Touch& touch);

    Node* stencil_ = nullptr;
    Node* clip_ = nullptr;
    Node* frame_ = nullptr;
    Node* hand_ = nullptr;
    UIGuidetalk* guideTalk_ = nullptr;
    std::function<void()> backFunc_;
    GuideStep step_;
    bool touchEnabled_ = false;
};

}  // namespace zorvanta
