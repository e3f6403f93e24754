#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// Every picture carries this many pixels for each unit of the stage.
constexpr float kPixelsPerUnit = 2;

/// A picture that can be drawn, always with linear filtering. Its pixels wait in main memory for as long as
/// there is no GL context, so a game can be played without one.
class Texture : public Object {
public:
    static Ref<Texture> create(Image image) { return make<Texture>(std::move(image)); }
    explicit Texture(Image image);

    /// In units.
    Size size() const { return size_; }

    /// Turns an area in units from the top left into the fractions that the renderer takes.
    Rect uvOf(const Rect& area) const;

    /// Whether the picture repeats beyond its edges; otherwise its outermost pixels go on.
    void setRepeating(bool across, bool down);

    /// Replaces the pixels of a part, whose top left is (x, y) in pixels. The part must lie inside.
    void write(int x, int y, const Image& part);

    /// Makes this the texture that GL draws with. For the renderer.
    void bind() const;

private:
    ~Texture() override;

    Size size_;
    bool repeatsAcross_ = false;
    bool repeatsDown_ = false;
    mutable bool wrapStale_ = true;
    mutable Image pixels_;  ///< Empty once uploaded.
    mutable unsigned glName_ = 0;
};

}  // namespace engine
