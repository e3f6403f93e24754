#pragma once

#include <string>
#include <vector>

#include "engine/armature/Channel.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteFrame;

using Outline = std::vector<Vec2>;

/// One joint of an armature. The twins that "mirror" and "ring" make are bones of their own under one name.
struct Bone {
    std::string name;
    int parent = -1;
    /// Comes between the parent and the pose: the mirroring or the turn that makes this bone a twin.
    Transform mount;
    Pose rest;
    /// From the bone's space to the armature's, at rest.
    Transform restSpace;
    Blend blend = Blend::Normal;
    /// Indices into the armature's pictures.
    std::vector<int> frames;

    Vec2 restOrigin() const { return restSpace.apply({0, 0}); }
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    /// For each bone, the channels that move it.
    std::vector<std::vector<Channel>> channels;
};

/// An armature's file as read, which takes nothing from the main thread.
struct Skeleton {
    std::vector<Bone> bones;  ///< Parents come before their children.
    std::vector<int> drawOrder;
    std::vector<Outline> colliders;
    std::vector<Movement> movements;
    std::vector<std::string> pictureNames;
    /// How much of the node's colour the bones take on, from 0 to 1.
    float tintStrength = 1;
};

/// What all armatures of one name share.
struct ArmatureData : Object, Skeleton {
    ArmatureData(std::string name, Skeleton skeleton);
    ~ArmatureData() override;

    std::string name;
    std::vector<Ref<SpriteFrame>> pictures;  ///< Null where one is missing.
    Size restSize;
};

}  // namespace engine
