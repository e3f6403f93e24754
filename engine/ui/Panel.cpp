/*
 * Paints the fill before the inherited picture, which therefore covers it; a fully transparent
 * fill is skipped.
 */
#include "engine/ui/Panel.h"

namespace engine {

void Panel::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    if (fill_.a > 0) renderer.fillRect(state.transform, {0, 0, size.width, size.height}, fill_ * state.tint);
    ImageView::draw(renderer, state);
}

}  // namespace engine
