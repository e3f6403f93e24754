/*
 * Gives the kinds of item their motion. Diamonds and gold spring up from the drop point, fall, and
 * are hidden once they leave their margins; the rest bounce inside the screen. Both motions end a
 * step by asking noticeHero or moving on, and a noticed fighter takes effect in the next update,
 * when Item::Update switches to the flight.
 */
#include "actors/items/ItemKinds.h"

#include <algorithm>

#include "actors/Scatter.h"

namespace zorvanta {
namespace {

constexpr int kScatterWidth = 160;
constexpr int kSlowestRise = 300;
constexpr int kRiseSpeeds = 300;
constexpr int kSlowestFall = 15;
constexpr int kFallRates = 8;

constexpr float kBounceMargin = 30;
constexpr int kSlowestBounce = 120;
constexpr int kBounceSpeeds = 150;

struct DiamondColour {
    int itemId;
    const char* animation;
    int firstFrame;
};

constexpr DiamondColour kDiamondColours[] = {
    {1, "GREEN_DIAMOND_ANI", 21},
    {2, "BLUE_DIAMOND_ANI", 1},
    {3, "ORANGE_DIAMOND_ANI", 11},
};
constexpr int kGlitterFrames = 10;
constexpr float kGlitterFrameSeconds = 0.05f;

/// Null for a diamond that does not glitter.
Ref<Animation> glitterOf(int itemId) {
    const auto* colour = std::ranges::find(kDiamondColours, itemId, &DiamondColour::itemId);
    if (colour == std::end(kDiamondColours)) return nullptr;
    // The animation is built once for each colour and then shared through the cache. Item 1 takes
    // its ten frames from baoshi21.png to baoshi30.png.
    if (Animation* known = AnimationCache::instance().find(colour->animation)) return known;

    std::vector<std::string> frames(kGlitterFrames);
    for (int i = 0; i < kGlitterFrames; ++i) frames[i] = format("baoshi%d.png", colour->firstFrame + i);
    Ref<Animation> animation = Animation::create(frames, kGlitterFrameSeconds);
    AnimationCache::instance().add(colour->animation, animation);
    return animation;
}

}  // namespace

void SpringItem::drop(Vec2 position) {
    // With 40 diamonds dropped together the scatter width grows from 160 to 200 and the range of
    // rise speeds from 300 to 320. Gold does not make room, so its crowd is 0.
    const int crowd = habits_.makesRoom ? std::max(getTotalNum(), 0) : 0;
    setPosition({position.x + randomOffset(kScatterWidth + crowd), position.y});
    const int riseSpeed = kSlowestRise + nextRandom() % (kRiseSpeeds + crowd / 2);
    spring_ = Spring(riseSpeed, kSlowestFall + nextRandom() % kFallRates);
}

void SpringItem::Update(float dt) {
    Item::Update(dt);
    // This holds during the flight to the fighter too. Hiding the item is what lets the manager
    // take it back.
    if (habits_.margins.exclude(getPosition())) setVisible(false);
}

void SpringItem::moveStep(float dt) {
    // Read before the spring advances, so the update that passes the top still counts as rising.
    const bool falling = spring_.isFalling();
    const float rise = spring_.advance(dt);
    if (falling) noticeHero(getAutoPick() && spring_.fallTime() >= habits_.autoPickDelay);
    setPositionY(getPosition().y + rise);
}

DiamondItem::DiamondItem(const ItemData& data, ItemManager& manager)
    : SpringItem(data, manager,
                 {.margins = {.sides = 50, .top = 200}, .autoPickDelay = 0.3f, .makesRoom = true}) {}

bool DiamondItem::init() {
    sprite_ = addChild(Sprite::createWithFrameName(getItemData().aniName));
    glitter_ = Flipbook(glitterOf(getItemData().id));
    // Only the sprite is required; a diamond without a glitter is still valid.
    return sprite_ != nullptr;
}

void DiamondItem::Update(float dt) {
    glitter_.advance(sprite_, dt);
    SpringItem::Update(dt);
}

GoldItem::GoldItem(const ItemData& data, ItemManager& manager)
    : SpringItem(data, manager, {.margins = {.sides = 100, .bottom = 100, .top = 100}}) {}

void BoundItem::drop(Vec2 position) {
    // The start must lie inside the margins: from far outside, moveStep would turn the item round
    // in each frame and it would not get back in.
    const Vec2 farCorner = visibleSize().toVec2() - kBounceMargin;
    setPosition({std::clamp(position.x, kBounceMargin, farCorner.x),
                 std::clamp(position.y, kBounceMargin, farCorner.y)});
    const float speed = kSlowestBounce + nextRandom() % kBounceSpeeds;
    velocity_ = normalized(Vec2{randomOffset(100), randomOffset(100)}) * speed;
}

void BoundItem::moveStep(float dt) {
    const Vec2 farCorner = visibleSize().toVec2() - kBounceMargin;
    const Vec2 next = getPosition() + velocity_ * dt;
    for (const int axis : {0, 1}) {
        // The step is tried first and the speed turned before the real move. At x = 32 with a
        // speed of -200 and a dt of 0.02 the trial gives 28, below 30, so the item moves to 36
        // instead. Each axis turns by itself, which keeps the overall speed.
        if (next[axis] < kBounceMargin || next[axis] > farCorner[axis]) velocity_[axis] = -velocity_[axis];
    }
    setPosition(getPosition() + velocity_ * dt);
    noticeHero(getAutoPick());
}

}  // namespace zorvanta
