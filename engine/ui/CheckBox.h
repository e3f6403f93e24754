#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// Shows one of two pictures. It only displays its state unless it is told to flip itself.
class CheckBox : public ImageView {
public:
    static Ref<CheckBox> create() { return make<CheckBox>(); }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    void setSelectedSkin(Skin skin) { selectedSkin_ = std::move(skin); }
    /// Makes a tap flip the box, before its handlers run.
    void flipOnTap();

protected:
    void tapped() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin selectedSkin_;
    bool selected_ = false;
    bool flipsOnTap_ = false;
};

}  // namespace engine
