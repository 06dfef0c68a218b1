/*
 * Looks up clips by name and works out the value of one key track at a given time, blending the
 * two keys around it.
 */
#include "engine/animation/animation_clip.h"

namespace engine {

Asset<AnimationClip> AnimationClip::find(std::string_view name) { return find_document<AnimationClip>("clips", name); }

Vec3 AnimationClip::sample(const std::vector<Vec4>& keys, float time, Vec3 rest) const {
    if (keys.empty()) return rest;
    const auto value_of = [](Vec4 key) { return Vec3(key.y, key.z, key.w); };
    const auto next = std::ranges::find_if(keys, [time](Vec4 key) { return key.x > time; });
    const bool is_before_first = next == keys.begin(), is_after_last = next == keys.end();
    if (!loop && (is_before_first || is_after_last)) return value_of(is_before_first ? keys.front() : keys.back());

    // A loop borrows the key across the seam, moved by one length. With length 1 and keys at 0.2
    // and 0.8, time 0.9 lies between 0.8 and 1.2: fraction 0.25, eased to about 0.16.
    const Vec4 one_pass(length, 0.f, 0.f, 0.f);
    const Vec4 from = is_before_first ? keys.back() - one_pass : *std::prev(next);
    const Vec4 to = is_after_last ? keys.front() + one_pass : *next;
    // Keys at both 0 and `length` leave no span at the seam; the test avoids dividing by zero and
    // gives the last key.
    float fraction = to.x > from.x ? clamp01((time - from.x) / (to.x - from.x)) : 0.f;
    if (smooth) fraction = fraction * fraction * (3.f - 2.f * fraction);
    return glm::mix(value_of(from), value_of(to), fraction);
}

}  // namespace engine
