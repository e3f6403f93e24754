#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace engine {

/// A node of the visible size whose position is its origin, and which scales about its centre.
class Layer : public Node {
public:
    static Ref<Layer> create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with one colour. The fill's opacity is its own: children do not inherit it.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color fill) { return make<ColorLayer>(fill); }
    explicit ColorLayer(Color fill) : fill_(fill) {}

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color fill_;
};

/// The root of one screen.
class Scene : public Layer {
public:
    static Ref<Scene> create() { return make<Scene>(); }
    /// A scene whose only child is the given layer.
    static Ref<Scene> holding(Node* layer);
};

}  // namespace engine
