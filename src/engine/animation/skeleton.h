#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

/// How far one bone is from its rest pose.
struct BonePose {
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1.f};
    float weight = 0.f;  // how much a layer has to say about the bone

    void mix_in(const BonePose& other, float amount);
};
using Pose = std::vector<BonePose>;

/// The bones that a set of clips moves, with the rest pose that they had when it was made. A bone that the model lacks
/// is passed over, so that models can share clips.
class Skeleton {
public:
    Skeleton(const Object& root, const std::vector<Asset<AnimationClip>>& clips);

    /// Null gives the rest pose, without weight.
    void sample(const AnimationClip* clip, float time, Pose& pose) const;
    /// Writes only the channels that some clip animates: the rest stay the game's.
    void apply(const Pose& pose) const;

private:
    struct Bone {
        std::string_view name;
        Ref<Object> object;
        Vec3 rest_position;
        Quat rest_rotation;
        Vec3 rest_scale;
        bool moves = false, turns = false, scales = false;
    };
    struct Binding {
        Asset<AnimationClip> clip;
        std::vector<std::pair<std::size_t, const AnimationClip::Track*>> tracks;  // by bone
    };

    std::vector<Bone> bones_;
    std::vector<Binding> bindings_;
};

}  // namespace engine
