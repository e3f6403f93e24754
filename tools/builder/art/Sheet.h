#pragma once

#include <string>
#include <vector>

#include "art/Picture.h"

namespace builder {

/// Pictures packed into one texture.
class Sheet {
public:
    struct Frame {
        std::string name;
        const Picture* picture = nullptr;
        int left = 0;  ///< In pixels; set by packing.
        int top = 0;
    };

    /// Packs the frames, or blames `place` when they do not fit the largest texture.
    Sheet(std::vector<Frame> frames, Place place);

    const std::vector<Frame>& frames() const { return frames_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Renders the texture in the format that the extension of `imagePath` asks for.
    Job render(const std::string& imagePath) const;

    /// The property list that tells the engine where the frames lie.
    Bytes propertyList(const std::string& imagePath) const;

private:
    void tryWidth(int width);

    std::vector<Frame> frames_;
    Place place_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace builder
