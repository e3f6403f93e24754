/*
 * Moves a picture and two layouts down the screen, each at its own speed per second. `init` makes
 * the picture's parent and so must precede `loadData`, which replaces all three planes; after that
 * `Update` moves them on. The picture scrolls by shifting its texture rectangle, while the layouts
 * move as nodes.
 */
#include "logic/ScrollingMap.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"
#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kMiddleZ = 5;
constexpr int kFrontZ = 10;
constexpr float kCrossFadeSeconds = 6;
/// Drawn beyond every edge of the screen, so that a shake uncovers nothing.
constexpr float kMargin = 5;

}  // namespace

bool ScrollingMap::init() {
    ground_ = addChild(Node::create());
    return true;
}

std::string ScrollingMap::pathOf(const std::string& mapFile) {
    return std::string(folder::kMaps) + "/" + mapFile;
}

void ScrollingMap::loadData(const MapData& map) {
    pictureSpeed_ = static_cast<float>(map.bgSpeed);
    middle_.speed = static_cast<float>(map.midSpeed);
    front_.speed = static_cast<float>(map.fgSpeed);
    if (map.sound != kNoResource) UserData::getInstance()->musicPlay(map.sound);

    loadPicture(map.bgImage);
    loadPlane(middle_, map.midLayer, kMiddleZ);
    loadPlane(front_, map.fgLayer, kFrontZ);
    // One step at once gives the new picture its texture rectangle before it is first drawn.
    Update(1.0f / 60);
}

void ScrollingMap::loadPicture(const std::string& file) {
    const Ref<Sprite> picture = Sprite::create(pathOf(file));
    if (!picture) return;
    picture->setAnchorPoint(kAnchorBottom);
    picture->setPosition({visibleCenter().x, -kMargin});
    // `scrollPicture` asks for a rectangle that reaches beyond the texture's edges, so the texture
    // has to wrap.
    picture->getTexture()->setRepeating(true, true);

    if (picture_) {
        // An endless run passes through every place, and their pictures are the largest there are.
        TextureCache::instance().drop(picture_->getTexture());
        picture->setOpacity(0);
        picture->runAction(act::fadeIn(kCrossFadeSeconds));
        // Only the new picture scrolls from here on. The old one stands still while it fades, and
        // `picture_` has left it before it removes itself.
        picture_->runAction(act::sequence({act::fadeOut(kCrossFadeSeconds), act::removeSelf()}));
    }
    picture_ = ground_->addChild(picture);
}

void ScrollingMap::loadPlane(Plane& plane, const std::string& file, int zOrder) {
    // Stacks the copies: with a height of 1000 they start at 0 and 1000.
    float y = 0;
    for (Widget*& copy : plane.copies) {
        if (copy) copy->removeFromParent();
        copy = file == kNoResource ? nullptr : addChild(loadLayout(pathOf(file)), zOrder);
        if (!copy) continue;
        copy->setPositionY(y);
        y += copy->getContentSize().height;
    }
}

void ScrollingMap::Update(float dt) {
    scrollPicture(dt);
    scroll(front_, dt);
    scroll(middle_, dt);
}

void ScrollingMap::scrollPicture(float dt) {
    if (!picture_) return;
    const Size tile = picture_->getTexture()->size();
    // Rounded up to whole tiles, so that the jump back in `offset_` lands on the same part of the
    // pattern. A screen of 1280 and a tile of 500 give 1500.
    const float height = std::ceil(visibleSize().height / tile.height) * tile.height;
    offset_ -= pictureSpeed_ * dt;
    if (offset_ <= -height) offset_ += height;
    picture_->setTextureRect({-kMargin, offset_ - kMargin, tile.width + 2 * kMargin, height + 2 * kMargin});
}

void ScrollingMap::scroll(const Plane& plane, float dt) {
    for (Widget* copy : plane.copies) {
        if (!copy) continue;
        const float height = copy->getContentSize().height;
        const float y = copy->getPosition().y - plane.speed * dt;
        // Jumping by two heights keeps the overshoot and leaves no gap: at height 1000, a copy at
        // -1004 goes to 996, just where its twin at -4 ends. A layout lower than the screen would
        // leave part of it bare.
        copy->setPositionY(y < -height ? y + 2 * height : y);
    }
}

}  // namespace zorvanta
