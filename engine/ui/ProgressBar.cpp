/*
 * Draws the whole track, then the skin over it, cut at the percentage as a fraction.
 */
#include "engine/ui/ProgressBar.h"

namespace engine {

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    track_.draw(renderer, state, getContentSize());
    skin().draw(renderer, state, getContentSize(), percent_ / 100);
}

}  // namespace engine
