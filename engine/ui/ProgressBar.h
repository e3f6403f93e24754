#pragma once

#include <algorithm>

#include "engine/ui/ImageView.h"

namespace engine {

/// Shows its picture from the left up to a percentage.
class ProgressBar : public ImageView {
public:
    static Ref<ProgressBar> create() { return make<ProgressBar>(); }

    float getPercent() const { return percent_; }
    /// Held to the range from 0 to 100.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0f) : 0; }
    /// What is drawn behind the bar, at its whole length.
    void setTrack(Skin track) { track_ = std::move(track); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin track_;
    float percent_ = 100;
};

}  // namespace engine
