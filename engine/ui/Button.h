#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace engine {

/// A picture to press. It sinks in under a finger, with all that it holds, and greys when it is dimmed.
class Button : public ImageView {
public:
    static Ref<Button> create(const std::string& picture);
    Button();

    /// These stand in for the normal picture. A dimmed button is shaded whichever it shows.
    void setPressedSkin(Skin skin) { pressedSkin_ = std::move(skin); }
    void setDimmedSkin(Skin skin) { dimmedSkin_ = std::move(skin); }

    /// Puts an icon and a caption side by side in the middle. Either may be null.
    void setFace(const Ref<Widget>& icon, const Ref<Label>& caption);
    /// Changes the caption that `setFace` gave the button.
    void setText(std::string text);

protected:
    Rect touchArea() const override;
    void drawTree(Renderer& renderer, const DrawState& state) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void arrangeFace();

    Skin pressedSkin_;
    Skin dimmedSkin_;
    Ref<Widget> icon_;
    Ref<Label> caption_;
};

}  // namespace engine
