#pragma once

#include <string>

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Shows a picture, at its own size until the widget is given one.
class ImageView : public Widget {
public:
    /// The picture is "file.png" or "sheet.plist#frame".
    static Ref<ImageView> create(const std::string& picture);

    void setPicture(const std::string& picture) { setSkin(skin_.withPicture(picture)); }
    /// Null while it shows nothing.
    SpriteFrame* getFrame() const { return skin_.frame(); }
    void setSkin(Skin skin);
    void setContentSize(Size size) override;

protected:
    const Skin& skin() const { return skin_; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin skin_;
    bool sized_ = false;
};

}  // namespace engine
