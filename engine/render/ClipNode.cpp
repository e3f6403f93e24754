/*
 * Draws the children through the renderer's mask, with one of them serving as the mask's shape.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClipNode::setStencil(Node* stencil) {
    if (stencil_) stencil_->removeFromParent();
    stencil_ = stencil;
    addChild(stencil);
}

void ClipNode::drawTree(Renderer& renderer, const DrawState& state) {
    const auto drawStencil = [&] {
        // The shape follows this node's transform but not its tint.
        if (stencil_) stencil_->render(renderer, {state.transform, kWhite});
    };
    renderer.mask(drawStencil, inverted_, [&] {
        for (const Ref<Node>& child : getChildren()) {
            // Being a child too, the stencil would otherwise show up in the content.
            if (child.get() != stencil_.get()) child->render(renderer, state);
        }
    });
}

}  // namespace engine
