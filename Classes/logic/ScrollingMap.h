#pragma once

#include <array>
#include <string>

#include "data/LevelData.h"
#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace zorvanta {

/// A backdrop of three planes that slide down at their own speeds: an endless picture, and over it a middle
/// and a front layout.
class ScrollingMap : public Layer {
public:
    bool init() override;

    /// Shows a map and plays its music. The picture of an earlier map fades away under the new one.
    void loadData(const MapData& map);
    void Update(float dt);

protected:
    /// `offset` is how far the picture has scrolled. It outlives the layer, so that the next one goes on from
    /// there.
    explicit ScrollingMap(float& offset) : offset_(offset) {}

    static std::string pathOf(const std::string& mapFile);
    /// The parent of the pictures. They reach a little beyond the screen, so it can be shaken.
    Node& ground() const { return *ground_; }

private:
    /// Two copies of one layout, which take turns on the screen.
    struct Plane {
        std::array<Widget*, 2> copies{};
        float speed = 0;
    };

    void loadPicture(const std::string& file);
    void loadPlane(Plane& plane, const std::string& file, int zOrder);
    void scrollPicture(float dt);
    static void scroll(const Plane& plane, float dt);

    float& offset_;
    Node* ground_ = nullptr;
    Sprite* picture_ = nullptr;
    float pictureSpeed_ = 0;
    Plane middle_;
    Plane front_;
};

}  // namespace zorvanta
