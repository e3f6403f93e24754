#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a sector of a picture, from twelve o'clock round. Anchored at its centre; starts at 0 percent.
class RadialProgress : public Node {
public:
    /// Null when the picture is missing.
    static Ref<RadialProgress> create(std::string_view file);
    explicit RadialProgress(SpriteFrame& frame);

    float getPercent() const { return percent_; }
    /// Held to 0 to 100.
    void setPercent(float percent);
    /// The sector grows clockwise unless it is reversed.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    float percent_ = 0;
    bool reversed_ = false;
};

}  // namespace engine
