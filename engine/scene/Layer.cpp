/*
 * Sizes each layer to the visible area when it is built, paints a layer's single colour, and wraps
 * a node in a new scene.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    // The visible size is read once, so a later change of screen leaves this layer as it is.
    Node::setContentSize(visibleSize());
    setAnchorPoint(kAnchorCenter);
    positionByOrigin();
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    renderer.fillRect(state.transform, {0, 0, size.width, size.height}, fill_ * state.tint);
}

Ref<Scene> Scene::holding(Node* layer) {
    Ref<Scene> scene = create();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
