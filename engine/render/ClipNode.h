#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a stencil's shape or, when inverted, only outside it.
class ClipNode : public Node {
public:
    static Ref<ClipNode> create() { return make<ClipNode>(); }

    Node* getStencil() const { return stencil_; }
    /// The stencil becomes a child, so its actions run, but it is never seen. Whole quads count as its shape.
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
};

}  // namespace engine
