/*
 * Builds a Skeleton from an armature file. BoneReader goes down the tree of bones, with addTwins
 * and add calling each other, and appends to flat lists in which a parent comes before its
 * children and bones refer to each other by index. Movements are read once all the bones exist. If
 * the file fails at any point, the half-filled skeleton is dropped.
 */
#include "engine/armature/SkeletonReader.h"

#include <algorithm>

#include "engine/io/Json.h"

namespace engine {
namespace {

/// Twins multiply with every level of nesting, so their number has a limit.
constexpr std::size_t kMaxBones = 2048;

// Holds no state but the skeleton it appends to, which must outlive it.
class BoneReader {
public:
    explicit BoneReader(Skeleton& skeleton) : skeleton_(skeleton) {}

    /// Adds a bone and its twins. `space` is the parent's rest transform in the armature.
    void addTwins(const Json& source, int parent, const Transform& space) {
        const int ring = source["ring"].integer(1);
        if (ring < 1) source["ring"].fail("should be at least 1");
        for (int i = 0; i < ring; ++i) {
            // A ring of 3 gives turns of 0, 120 and 240 degrees. With a mirror each turn yields
            // two bones, six in all, and each of them gets the whole subtree of children again.
            const float turn = 360.0f * i / ring;
            add(source, parent, space, Transform::of({0, 0}, turn));
            if (source["mirror"].boolean(false))
                add(source, parent, space, Transform::of({0, 0}, turn, {-1, 1}));
        }
    }

private:
    void add(const Json& source, int parent, const Transform& parentSpace, const Transform& mount) {
        // Checked before each append, so nested rings stop early: three levels of 16 would come to
        // 16 + 256 + 4096 bones.
        if (skeleton_.bones.size() == kMaxBones) source.fail("has too many bones");

        Bone bone{.name = source["name"].string(""),
                  .parent = parent,
                  .mount = mount,
                  .rest = readRestPose(source)};
        // Applied from right to left: the rest pose, then the mount, then the parent. The mount
        // therefore swings the bone's offset about the parent's origin: at (10, 0) with a turn of
        // 90 degrees it lands at about (0, -10).
        const Transform space = parentSpace * mount * bone.rest.transform();
        bone.restSpace = space;
        bone.blend = readBlend(source["blend"]);
        bone.frames = readFrames(source["sprite"]);
        for (const Json& outline : source["colliders"].elements()) addCollider(outline, space);

        // The index and isDrawn are taken before the bone is moved away. Adding children may
        // reallocate the list of bones, so from here on only the index and the local space are
        // used, never a reference into it.
        const int index = static_cast<int>(skeleton_.bones.size());
        const bool isDrawn = !bone.frames.empty();
        skeleton_.bones.push_back(std::move(bone));

        const auto addChildren = [&](bool behind) {
            for (const Json& child : source["children"].elements()) {
                if (child["behind"].boolean(false) == behind) addTwins(child, index, space);
            }
        };
        // Children marked "behind" enter the draw order before this bone, with their whole
        // subtrees, and the others after it. A bone without pictures gets no place of its own, but
        // its children still do.
        addChildren(true);
        if (isDrawn) skeleton_.drawOrder.push_back(index);
        addChildren(false);
    }

    static Pose readRestPose(const Json& source) {
        const Color color = source["color"].color(kWhite);
        return {.position = source["at"].vec2({0, 0}),
                .rotation = source["rotation"].number(0),
                .scale = source["scale"].vec2({1, 1}),
                .tint = blend(color.withAlpha(0), color, source["opacity"].number(1))};
    }

    static Blend readBlend(const Json& source) {
        const std::string name = source.string("normal");
        if (name != "normal" && name != "add") source.fail(R"(should be "normal" or "add")");
        return name == "add" ? Blend::Add : Blend::Normal;
    }

    std::vector<int> readFrames(const Json& source) {
        std::vector<std::string>& names = skeleton_.pictureNames;
        std::vector<int> frames;
        for (const Json& picture : source.isString() ? std::vector{source} : source.elements()) {
            const std::string name = picture.string();
            const auto index = std::ranges::find(names, name) - names.begin();
            // A new name goes to the end, which is just where index points. From an empty list,
            // the pictures a, b, a give the frames 0, 1, 0.
            if (index == std::ssize(names)) names.push_back(name);
            frames.push_back(static_cast<int>(index));
        }
        return frames;
    }

    // Corners are stored in the armature's space, as the bone stands at rest.
    void addCollider(const Json& source, const Transform& space) {
        Outline& outline = skeleton_.colliders.emplace_back();
        for (const Json& corner : source.elements()) outline.push_back(space.apply(corner.vec2()));
    }

    Skeleton& skeleton_;
};

}  // namespace

std::optional<Skeleton> readSkeleton(const std::string& path) {
    Skeleton skeleton;
    const bool wellFormed = readJson(path, [&](const Json& file) {
        if (!file["bones"]) file.fail("has no bones");
        skeleton.tintStrength = file["tintStrength"].number(1);
        // Each root has the parent -1 and the identity as its space; indices run on from one root
        // to the next.
        for (const Json& bone : file["bones"].elements()) BoneReader(skeleton).addTwins(bone, -1, {});
        for (const Json& movement : file["movements"].elements()) {
            skeleton.movements.push_back(readMovement(movement, file["clips"], skeleton.bones));
        }
    });
    return wellFormed ? std::optional(std::move(skeleton)) : std::nullopt;
}

}  // namespace engine
