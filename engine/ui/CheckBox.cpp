/*
 * Draws the selected or the normal skin, and swaps them on a tap once `flipOnTap` was called.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

void CheckBox::flipOnTap() {
    flipsOnTap_ = true;
    setTouchEnabled(true);
}

void CheckBox::tapped() {
    if (flipsOnTap_) selected_ = !selected_;
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    (selected_ ? selectedSkin_ : skin()).draw(renderer, state, getContentSize());
}

}  // namespace engine
