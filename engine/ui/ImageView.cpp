/*
 * Draws a skin, and follows its natural size until `setContentSize` fixes another.
 */
#include "engine/ui/ImageView.h"

namespace engine {

Ref<ImageView> ImageView::create(const std::string& picture) {
    Ref<ImageView> image = make<ImageView>();
    image->setPicture(picture);
    return image;
}

void ImageView::setSkin(Skin skin) {
    skin_ = std::move(skin);
    // This has to be the base method, as the override would mark the size as fixed by the first
    // picture.
    if (!sized_) Widget::setContentSize(skin_.naturalSize());
}

void ImageView::setContentSize(Size size) {
    sized_ = true;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    skin_.draw(renderer, state, getContentSize());
}

}  // namespace engine
