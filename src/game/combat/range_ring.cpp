/*
 * Grows a warning ring from a copy of a template and later shrinks it away. The caller keeps the
 * handle in between and gives it back to dismiss_range_ring.
 */
#include "game/combat/range_ring.h"

#include "game/effects/tweens/scaling.h"

namespace vorn {

Ref<ProjectorScaling> show_range_ring(Ref<ProjectorScaling> source, Vec3 point, float radius) {
    constexpr float smallest_radius = .001f;
    if (!source || radius < smallest_radius) return nullptr;

    const auto ring = instantiate(source, {.position = point, .rotation = Quat()});
    ring->object().set_local_scale(1.f);
    // All settings are made before PlayStart sets the ring going.
    ring->start_scale = 0.f;
    ring->end_scale = radius;
    ring->sub_state = ProjectorScaling::SubState::Normal;
    ring->finish_type = BaseEffect::FinishType::None;
    ring->PlayStart();
    return ring;
}

void dismiss_range_ring(Ref<ProjectorScaling>& ring, std::optional<float> delay) {
    // The caller's handle is emptied at once, even if the ring stays for a delay, so a second call
    // does nothing.
    const auto leaving = std::exchange(ring, nullptr);
    if (!leaving) return;

    // Holds its own copy of the handle, as the caller's is already empty when a delayed call runs.
    const auto shrink = [leaving] {
        leaving->sub_state = ProjectorScaling::SubState::Backward;
        leaving->finish_type = BaseEffect::FinishType::Destroyed;
        leaving->PlayStart();
    };
    if (delay) {
        leaving->call_after(*delay, shrink);
    } else {
        shrink();
    }
}

}  // namespace vorn
