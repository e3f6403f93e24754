#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The borders of a picture that keep their size when it is stretched, in units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture that stretches to the size of a widget.
class Skin {
public:
    /// A skin that draws nothing.
    Skin() = default;
    /// The picture is "file.png" or "sheet.plist#frame".
    explicit Skin(const std::string& picture, Insets slice = {}, Blend blend = Blend::Normal);

    bool isEmpty() const { return !frame_; }
    SpriteFrame* frame() const { return frame_; }
    Size naturalSize() const { return frame_ ? frame_->size() : Size{}; }
    /// Another picture, stretched and blended like this one.
    Skin withPicture(const std::string& picture) const { return Skin(picture, slice_, blend_); }

    /// Fills a box at the node's origin, leaving out what lies right of the fraction `shown` of its width.
    void draw(Renderer& renderer, const DrawState& state, Size box, float shown = 1) const;

private:
    Ref<SpriteFrame> frame_;
    Insets slice_;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
