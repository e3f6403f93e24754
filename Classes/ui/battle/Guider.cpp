#include "ui/battle/Guider.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/render/ClipNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "logic/UserData.h"
#include "ui/battle/UIGuidetalk.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

constexpr int kOverlayZ = 10000;
constexpr int kOverlayTag = 10000;
constexpr Color kDark{0, 0, 0, 150};

constexpr float kTalkRunUp = 1000;
constexpr float kTalkSlideTime = 0.5f;
constexpr float kReadingTime = 0.8f;
constexpr float kClosingTime = 0.5f;

constexpr char kHandPicture[] = "ui/ui520.png";
constexpr float kHandLift = 24;
constexpr float kHandBeat = 0.25f;

constexpr char kFramePicture[] = "ui/guide-frame.png";
constexpr Insets kFrameBorders{20, 20, 20, 20};
/// From the frame's edge to its line, which thus lies just outside the light.
constexpr float kFrameMargin = 8;
/// How far the frame may reach past the screen's edge: its corners stay in view, and its line lies over the
/// light's rim rather than off the screen.
constexpr float kFrameOverhang = 4;

using Ending = GuideStep::Ending;

Ref<Guider>& instance() {
    return immortal<Ref<Guider>>();
}

/// The bubble is placed from the middle of the screen, so on a tall one it may come to lie on a lit control
/// that is measured from the top. It then goes to the top edge, over the screen's darkened header, rather
/// than onto the rows right under the control; or below the light when the top edge has no room for it.
Vec2 clearOfHole(const GuideStep& step, float talkHeight) {
    const Vec2 wanted = step.talkPosition;
    const Rect& lit = step.lit;
    const bool covers = wanted.y < lit.maxY() && wanted.y + talkHeight > lit.y;
    if (step.ending != Ending::Control || !covers) return wanted;
    const float atTop = visibleSize().height - kFrameMargin - talkHeight;
    if (atTop >= lit.maxY() + kFrameMargin) return {wanted.x, atTop};
    return {wanted.x, lit.y - kFrameMargin - talkHeight};
}

}  // namespace

Guider* Guider::getInstance() {
    if (!instance()) instance() = make<Guider>();
    return instance();
}

void Guider::showGuide(Node* node, Place place, std::function<void()> backFunc) {
    if (Guider* guider = getInstance()) {
        guider->removeFromParent();
        guider->reset();
        guider->backFunc_ = std::move(backFunc);
        guider->changeShowByPlace(place);
        node->addChild(guider, kOverlayZ, kOverlayTag);
    }
    UserData::getInstance()->setGuideMark(place);
}

void Guider::hide() {
    if (const Ref<Guider> guider = std::exchange(instance(), nullptr)) guider->removeFromParent();
}

bool Guider::init() {
    const Ref<DrawNode> stencil = DrawNode::create();
    stencil->fillRect(Rect::around(Vec2(0), visibleSize()), kWhite);
    ClipNode* clip = addChild(ClipNode::create());
    clip->setInverted(true);
    clip->setStencil(stencil);
    clip->addChild(ColorLayer::create(kDark));
    stencil_ = stencil;
    clip_ = clip;

    ImageView* frame = addChild(make<ImageView>());
    frame->setSkin(Skin(kFramePicture, kFrameBorders));
    frame_ = frame;
    guideTalk_ = addChild(UIGuidetalk::create());
    hand_ = addChild(Sprite::create(kHandPicture));
    if (!guideTalk_ || !hand_) return false;
    hand_->setAnchorPoint(kAnchorBottom);

    listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }, .swallow = true});
    reset();
    return true;
}

void Guider::reset() {
    touchEnabled_ = false;
    step_ = {};
    backFunc_ = nullptr;
    stencil_->stopAllActions();
    for (Node* part : std::initializer_list<Node*>{clip_, frame_, guideTalk_, hand_}) {
        part->stopAllActions();
        part->setVisible(false);
    }
}

Rect Guider::getLitArea() const {
    return stencil_->worldTransform().bounds(Rect::around(Vec2(0), visibleSize()));
}

void Guider::changeShowByPlace(Place place) {
    step_ = calculatePositions(place);
    if (step_.tip.empty()) return showClipNode();
    showTalk();
}

void Guider::showTalk() {
    const Vec2 rest = clearOfHole(step_, guideTalk_->root()->getContentSize().height);
    guideTalk_->setTipString(StringHelper::G2U(std::string(step_.tip)));
    guideTalk_->setPosition(rest - Vec2(kTalkRunUp, 0));
    guideTalk_->runAction(act::sequence({act::show(), act::moveTo(kTalkSlideTime, rest),
                                         act::delay(kReadingTime), act::call([this] { afterTalk(); })}));
}

void Guider::afterTalk() {
    switch (step_.ending) {
        case Ending::Control: return showClipNode();
        case Ending::Timer: return finishStep();
        case Ending::AnyTap: return enableTouch();
    }
}

void Guider::showClipNode() {
    // The light begins as large as the screen, so that the dark closes in on the control.
    stencil_->setPosition(visibleCenter());
    stencil_->setScale(1);
    clip_->setVisible(true);
    const Vec2 shrunk = step_.lit.size().toVec2() / visibleSize().toVec2();
    stencil_->runAction(act::sequence(
        {act::spawn({act::moveTo(kClosingTime, step_.lit.center()), act::scaleTo(kClosingTime, shrunk)}),
         act::call([this] {
             showHand();
             enableTouch();
         })}));
}

void Guider::showHand() {
    const Rect box = clipped(grown(step_.lit, kFrameMargin), grown(visibleRect(), kFrameOverhang));
    frame_->setContentSize(box.size());
    frame_->setPosition(box.center());
    frame_->setVisible(true);

    hand_->setPosition(step_.hole.center() + Vec2(0, kHandLift));
    hand_->setVisible(true);
    hand_->runAction(act::forever(
        act::sequence({act::moveBy(kHandBeat, {0, -kHandLift}), act::moveBy(kHandBeat, {0, kHandLift})})));
}

void Guider::finishStep() {
    const std::function<void()> backFunc = std::exchange(backFunc_, nullptr);
    hide();
    if (backFunc) backFunc();
}

bool Guider::touchBegan(const Touch& touch) {
    if (!touchEnabled_) return true;
    if (step_.ending == Ending::Control) return !step_.hole.contains(touch.location);
    finishStep();
    return true;
}

}  // namespace zorvanta
