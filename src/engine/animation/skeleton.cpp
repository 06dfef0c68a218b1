/*
 * Ties clip tracks to the bones of one model and moves poses between the two. The constructor
 * resolves names to bones once; after that, `sample` turns a clip and a time into offsets from
 * rest, and `apply` writes them onto the objects. A pose has one entry for each bone found, in a
 * fixed order, so poses of the same skeleton can be mixed entry by entry.
 */
#include "engine/animation/skeleton.h"

namespace engine {

// Euler angles mix number by number, not by the shorter way round: halfway from 350 to 10 is 180.
void BonePose::mix_in(const BonePose& other, float amount) {
    position += (other.position - position) * amount;
    euler += (other.euler - euler) * amount;
    scale += (other.scale - scale) * amount;
    weight += (other.weight - weight) * amount;
}

Skeleton::Skeleton(const Object& root, const std::vector<Asset<AnimationClip>>& clips) {
    for (const Asset<AnimationClip>& clip : clips) {
        Binding& binding = bindings_.emplace_back(clip);
        for (const auto& [name, track] : clip->bones) {
            auto bone = std::ranges::find(bones_, name, &Bone::name);
            if (bone == bones_.end()) {
                const Ref<Object> object = root.find_descendant(name);
                // A bone that is not found gets no track in this binding, so sampling never meets
                // it.
                if (!object) continue;
                bone = bones_.insert(bones_.end(), {name, object, object->local_position(), object->local_rotation(),
                                                    object->local_scale()});
            }
            bone->moves |= !track.position.empty();
            bone->turns |= !track.rotation.empty();
            bone->scales |= !track.scale.empty();
            // Stored as an index, since `bones_` may still grow and move its elements.
            binding.tracks.emplace_back(bone - bones_.begin(), &track);
        }
    }
}

void Skeleton::sample(const AnimationClip* clip, float time, Pose& pose) const {
    // Bones without a track in this clip keep the rest pose at weight 0, which lets lower layers
    // show through.
    pose.assign(bones_.size(), BonePose());
    const auto binding = std::ranges::find(bindings_, clip, [](const Binding& each) { return each.clip.get(); });
    if (binding == bindings_.end()) return;
    for (const auto& [bone, track] : binding->tracks) {
        pose[bone] = {clip->sample(track->position, time, Vec3(0.f)), clip->sample(track->rotation, time, Vec3(0.f)),
                      clip->sample(track->scale, time, Vec3(1.f)), 1.f};
    }
}

void Skeleton::apply(const Pose& pose) const {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Bone& bone = bones_[i];
        Object* object = bone.object.get();
        // The object may have gone since the skeleton was made.
        if (!object) continue;
        if (bone.moves) object->set_local_position(bone.rest_position + pose[i].position);
        if (bone.turns) object->set_local_rotation(bone.rest_rotation * from_euler(pose[i].euler));
        if (bone.scales) object->set_local_scale(bone.rest_scale * pose[i].scale);
    }
}

}  // namespace engine
