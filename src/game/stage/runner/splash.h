#pragma once

#include "game/prelude.h"

namespace vorn {

/// Visits whatever can still be hit, newest first. It walks a copy: kills remove entries, chariots add their riders,
/// and explosions set each other off.
template <class Target, class Visit>
void for_each_target(std::vector<Ref<Target>> targets, Visit visit) {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        if (*target && (*target)->isEnableTargetting()) visit(*target);
    }
}

/// A blast whose damage fades linearly from its centre to nothing at its range.
struct Splash {
    Vec3 center;
    float power;
    float range;

    std::optional<float> damage_at(Vec3 position) const {
        const float distance = glm::distance(center, position);
        if (distance >= range) return std::nullopt;
        return (1.f - distance / range) * power;
    }

    /// Calls `hurt(target, damage)` for each target in range.
    template <class Target, class Hurt>
    void strike(const std::vector<Ref<Target>>& targets, Hurt hurt) const {
        for_each_target(targets, [&](Ref<Target> target) {
            if (const auto damage = damage_at(target->object().position())) hurt(target, *damage);
        });
    }
};

}  // namespace vorn
