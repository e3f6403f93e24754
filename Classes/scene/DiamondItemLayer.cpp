/*
 * Builds a diamond from a formation's placeholder and flies it into the plane. One table ties a
 * type to its placeholder width, item and animation, and init takes the look and the score from
 * it. chase, called once a frame, moves the state from resting to flying to collected; removing
 * the diamond and counting its score is left to the caller.
 */
#include "scene/DiamondItemLayer.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace zorvanta {
namespace {

using Type = DiamondItemLayer::Type;

struct Kind {
    Type type;
    float placeholderWidth;
    int itemId;
    int firstFrame;
};

// init indexes this table with the enum's value, so the rows must stay in the order of Type.
constexpr Kind kKinds[] = {
    {.type = Type::GREEN, .placeholderWidth = 50, .itemId = 8, .firstFrame = 21},
    {.type = Type::BLUE, .placeholderWidth = 60, .itemId = 9, .firstFrame = 1},
    {.type = Type::ORANGE, .placeholderWidth = 80, .itemId = 10, .firstFrame = 11},
};

constexpr int kFrames = 10;
constexpr float kFrameSeconds = 1.0f / 24;
constexpr float kPlaneRadius = 30;
constexpr float kFlyingSpeed = 1200;
constexpr float kCollectDistance = 10;

}  // namespace

Ref<DiamondItemLayer> DiamondItemLayer::forPlaceholder(float width) {
    const Kind* kind = std::ranges::find(kKinds, width, &Kind::placeholderWidth);
    return kind == std::end(kKinds) ? nullptr : create(kind->type);
}

bool DiamondItemLayer::init() {
    const Kind& kind = kKinds[static_cast<int>(type_)];
    std::vector<std::string> frames(kFrames);
    for (int i = 0; i < kFrames; ++i) frames[i] = format("baoshi%d.png", kind.firstFrame + i);

    Sprite* sprite = addChild(Sprite::createWithFrameName(frames.front()));
    if (!sprite) return false;
    sprite->runAction(act::forever(act::animate(Animation::create(frames, kFrameSeconds))));

    // A sprite 40 wide is caught from 40 / 2 + 30 = 50 away, kept as 2500 to be compared with a
    // squared distance.
    const int catchLength = static_cast<int>(sprite->getContentSize().width / 2 + kPlaneRadius);
    catchLengthSQ_ = catchLength * catchLength;
    score_ = DataCenter::getInstance()->getItemDatas().at(kind.itemId).value;
    return true;
}

void DiamondItemLayer::chase(Vec2 plane, float dt) {
    const Vec2 way = plane - worldPosition();
    if (state_ == State::IDLE) {
        if (lengthSquared(way) <= static_cast<float>(catchLengthSQ_)) state_ = State::FLYING;
    } else if (state_ == State::FLYING) {
        // A long frame's step stops at the plane, or the diamond would hop over it for ever.
        const float step = std::min(kFlyingSpeed * dt, length(way));
        setPosition(getPosition() + normalized(way) * step);
        // The distance is from before the move, so the step is taken off: from 25 away at 60
        // frames a second, the diamond flies 20 and is collected with 5 left.
        if (length(way) - step <= kCollectDistance) state_ = State::COLLECTED;
    }
}

}  // namespace zorvanta
