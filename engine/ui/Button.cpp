/*
 * Draws a picture that shrinks and darkens under a finger, and lays out an icon and a caption over
 * it. `setFace` and `setText` both end in `arrangeFace`, which works from the content size of that
 * moment, so the button needs its size before its face. When drawn, `drawTree` changes the state
 * for the button and its children alike, and `draw` then picks the skin.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {
namespace {

/// A smaller button is hard to hit, so it answers to touches beside it too.
constexpr float kSmallestTarget = 44;
constexpr float kPressedScale = 0.95f;
constexpr Color kPressedShade{190, 200, 215};
constexpr Color kDimmedShade{145, 158, 178};
constexpr float kIconGap = 6;
/// Kept free on either side of the caption.
constexpr float kFaceMargin = 10;

}  // namespace

Ref<Button> Button::create(const std::string& picture) {
    Ref<Button> button = make<Button>();
    button->setPicture(picture);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::setFace(const Ref<Widget>& icon, const Ref<Label>& caption) {
    if (icon_) icon_->removeFromParent();
    if (caption_) caption_->removeFromParent();
    icon_ = addChild(icon);
    caption_ = addChild(caption);
    arrangeFace();
}

void Button::setText(std::string text) {
    if (!caption_) return;
    caption_->setText(std::move(text));
    arrangeFace();
}

void Button::arrangeFace() {
    const Size size = getContentSize();
    const float iconWidth = icon_ ? icon_->getContentSize().width : 0;
    float width = iconWidth;
    if (caption_) {
        if (icon_) width += kIconGap;
        const float room = size.width - 2 * kFaceMargin - width;
        caption_->setWrapping(false);
        // The old box goes first, or the width measured next would be that of the last fit and not
        // the text's own.
        caption_->setBox({});
        // A button 200 wide with an icon of 30 leaves 200 - 20 - 36 = 144 for the caption.
        if (room > 0 && caption_->getContentSize().width > room) caption_->setBox({room, 0});
        const float captionWidth = caption_->getContentSize().width;
        width += captionWidth;
        // Icon and caption are centred as one. With an icon of 30, the gap of 6 and a caption of
        // 64, the caption's middle lies 18 right of the centre and the icon's 35 left.
        caption_->setPosition(size.center() + Vec2((width - captionWidth) / 2, 0));
    }
    if (icon_) icon_->setPosition(size.center() - Vec2((width - iconWidth) / 2, 0));
}

Rect Button::touchArea() const {
    const Size size = getContentSize();
    return Rect::around(size.center(),
                        {std::max(size.width, kSmallestTarget), std::max(size.height, kSmallestTarget)});
}

void Button::drawTree(Renderer& renderer, const DrawState& state) {
    DrawState look = state;
    if (!isBright()) {
        look.tint = look.tint * kDimmedShade;
    } else if (isPressed()) {
        const Vec2 center = getContentSize().center();
        // The shift makes up for the scaling, so the centre stays put: 100 goes to 100 * 0.05 +
        // 100 * 0.95.
        look.transform = look.transform * Transform::of(center * (1 - kPressedScale), 0, Vec2(kPressedScale));
        if (pressedSkin_.isEmpty()) look.tint = look.tint * kPressedShade;
    }
    ImageView::drawTree(renderer, look);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    // Dimmed goes before pressed, and an empty skin falls back to the normal one.
    const Skin& wanted = !isBright() ? dimmedSkin_ : isPressed() ? pressedSkin_ : skin();
    (wanted.isEmpty() ? skin() : wanted).draw(renderer, state, getContentSize());
}

}  // namespace engine
