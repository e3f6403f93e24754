#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// Holds other widgets, over a colour or a picture if it has one.
class Panel : public ImageView {
public:
    static Ref<Panel> create() { return make<Panel>(); }

    void setFill(Color fill) { fill_ = fill; }
    /// Cuts off whatever reaches beyond the panel.
    void setClipping(bool clipping) { clipping_ = clipping; }

protected:
    bool clipsChildren() const override { return clipping_; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color fill_ = kBlack.withAlpha(0);
    bool clipping_ = false;
};

}  // namespace engine
