#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one picture, anchored at its centre. A picture that is missing gives no sprite.
class Sprite : public Node {
public:
    /// From a picture file, or from "sheet.plist#frame".
    static Ref<Sprite> create(std::string_view file);
    /// From a frame of a sheet that was added to the SpriteFrameCache.
    static Ref<Sprite> createWithFrameName(std::string_view name);
    static Ref<Sprite> createWithFrame(SpriteFrame* frame);
    explicit Sprite(SpriteFrame& frame);

    SpriteFrame* getFrame() const { return frame_; }
    /// Shows the whole of another picture and takes its size. Null changes nothing.
    void setFrame(SpriteFrame* frame);
    Texture* getTexture() const { return frame_->texture(); }

    /// Shows this part of the texture, in units from its top left, and takes its size. The part may run
    /// beyond the edges of a repeating texture.
    void setTextureRect(const Rect& area);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    Rect uv_;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
