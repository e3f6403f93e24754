/*
 * Draws chosen movements of armatures as strips of still poses on one image. Each movement is
 * sampled at even steps, and its poses are rendered once into a Ruler, which draws nothing but
 * measures the space they need. The poses are then placed on the Sheet in cells of that common
 * size, and the finished sheet is rendered in a snapshot.
 */
#include "ArmatureStrip.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Snapshot.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/DrawNode.h"

namespace preview {
namespace {
using namespace engine;

constexpr Color kBackdrop{22, 38, 58};
constexpr Color kColliderColor{60, 255, 120};
constexpr Color kGunColor{255, 40, 255};
constexpr float kGap = 8;
constexpr float kMaxRowWidth = 2000;

/// Finds out how far a drawing reaches.
class Ruler : public Renderer {
public:
    void drawQuad(const Texture*, const std::array<Corner, 4>& corners, Color, Blend) override {
        for (const Corner& corner : corners)
            reach = united(reach, Rect::around(corner.position, {kGap, kGap}));
    }
    void clip(const Rect&, const std::function<void()>& drawContent) override { drawContent(); }
    // Measures the masked content in full, as clip() does, so a cell may come out larger than what
    // shows. The mask's own shape is not measured.
    void mask(const std::function<void()>&, bool, const std::function<void()>& drawContent) override {
        drawContent();
    }

    Rect reach;
};

// The remainder joins the last point of an outline to its first, closing it.
Ref<DrawNode> marksOf(const Armature& armature) {
    Ref<DrawNode> marks = DrawNode::create();
    for (const Outline& outline : armature.colliders()) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            marks->drawLine(outline[i], outline[(i + 1) % outline.size()], 1, kColliderColor);
        }
    }
    for (const Bone& bone : armature.bones()) {
        if (bone.name.starts_with("pos")) marks->fillRect(Rect::around(bone.restOrigin(), {4, 4}), kGunColor);
    }
    return marks;
}

/// Collects strips from left to right and top to bottom, growing downwards from the origin.
class Sheet {
public:
    // A looping movement ends where it starts, so its end is left out: six frames of a one-second
    // loop stop at 0, 10, 20, 30, 40 and 50. One that does not loop shows its end as well: 0, 12,
    // 24, 36, 48 and 60. The lower limit of 1 avoids dividing by zero when a single frame is asked
    // for.
    void addStrip(const ArmatureData& data, const Movement& movement, const StripOptions& options) {
        const int steps = std::max(movement.loops ? options.frames : options.frames - 1, 1);
        std::vector<Ref<Armature>> poses;
        Ruler ruler;
        for (int i = 0; i < options.frames; ++i) {
            Armature& pose = *poses.emplace_back(make<Armature>(&data));
            pose.play(movement.name);
            pose.pauseAtFrame(static_cast<int>(std::ceil(movement.duration * 60 * i / steps)));
            if (options.marks && i == 0) pose.addChild(marksOf(pose));
            // All poses go through the same ruler, so the cells are equally large and the armature
            // keeps its origin at the same spot in each.
            pose.render(ruler, {});
        }

        // Starts a new row if the strip would not fit in the rest of this one. A strip wider than
        // a whole row is broken by place() instead.
        if (cursor_.x + ruler.reach.width * options.frames > kMaxRowWidth) beginRow();
        for (Armature* pose : poses) place(*pose, ruler.reach);
    }

    std::optional<Image> draw(float scale) {
        if (root_->getChildren().empty()) return std::nullopt;
        // The cells lie below the origin, from 0 down to minus the height. Raising the root by the
        // height brings them into the picture.
        root_->setPositionY(size_.height);
        const auto drawAll = [this](Renderer& renderer) {
            renderer.fillRect({}, {0, 0, size_.width, size_.height}, kBackdrop);
            root_->render(renderer, {});
        };
        return takeSnapshot(size_, scale, drawAll).image;
    }

private:
    // The height so far is the lower edge of the tallest cell placed, so the new row cannot
    // overlap an earlier one.
    void beginRow() { cursor_ = {0, size_.height}; }

    void place(Node& node, const Rect& cell) {
        if (cursor_.x + cell.width > kMaxRowWidth) beginRow();
        // Moves the cell's left edge to the cursor and its top edge to minus the cursor's y. With
        // the cursor at 0, 0, a cell that starts at x -30 and reaches from y -20 to 80 puts the
        // node at 30, -80, so it covers y -100 to 0.
        node.setPosition({cursor_.x - cell.x, -cursor_.y - cell.maxY()});
        root_->addChild(&node);
        cursor_.x += cell.width;
        size_ = {std::max(size_.width, cursor_.x), std::max(size_.height, cursor_.y + cell.height)};
    }

    Ref<Node> root_ = Node::create();
    Vec2 cursor_{0};
    Size size_;
};

}  // namespace

std::optional<Image> drawArmatureStrips(const StripOptions& options) {
    auto& manager = ArmatureDataManager::instance();
    Sheet sheet;
    for (const std::string& path : options.armatures) {
        manager.load(path + ".ExportJson");
        // Data is looked up by the last part of the path, so `flights/boss1` is found as `boss1`.
        // An armature that is not found is skipped, and the others are still drawn.
        const Ref<const ArmatureData> data = manager.find(std::filesystem::path(path).filename());
        if (!data) continue;
        for (const Movement& movement : data->movements) {
            if (options.movement.empty() || options.movement == movement.name)
                sheet.addStrip(*data, movement, options);
        }
    }
    return sheet.draw(options.scale);
}

}  // namespace preview
