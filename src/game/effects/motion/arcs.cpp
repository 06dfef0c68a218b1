/*
 * Moves objects along hops, throws and arcs. Parabola and Explode share Hop, the first driven by
 * the tween and the second by its own clock. Curves only spawns copies that fly by themselves,
 * then stops. MoveCannonBall solves its whole flight in begin, so advance merely evaluates it
 * until the landing.
 */
#include "game/effects/motion/arcs.h"

#include "game/effects/core/particles.h"
#include "game/effects/motion/move_straight.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(Parabola)
REGISTER_COMPONENT(Explode)
REGISTER_COMPONENT(MoveParabolicTrajectory)
REGISTER_COMPONENT(Curves)
REGISTER_COMPONENT(MoveCannonBall)

void Hop::move(Object& object, float progress) const {
    // The side is a factor, not just a sign: -0.5 with a distance of 4 ends 2 to the left.
    object.set_local_position(start + Vec3(side * distance * progress, height * ease(Ease::hump, 1.f - progress), 0.f));
    object.rotate(side > 0.f ? axis::back : axis::forward, roll_speed * Time::delta());
}

bool Parabola::begin() {
    hop_ = {object().local_position(), dir.x, distance, max_height, rot_speed};
    return require_life_time() && resume_passes(Ease::linear, 1, 1.f);
}

bool Explode::begin() {
    if (approximately(life_time, 0.f)) return refuse_start("life_time Approximately '0.0f'");
    hop_ = {object().local_position(), dir.x, distance, max_height, rot_speed};
    clock_.start(life_time);
    return true;
}

void Explode::advance(float seconds) {
    if (clock_.advance(seconds)) complete();
    hop_.move(object(), ease(Ease::linear, clock_.remaining()));
}

bool MoveParabolicTrajectory::begin() {
    _cur_time = 0.f;
    _org_pos = object().local_position();
    return true;
}

void MoveParabolicTrajectory::advance(float seconds) {
    _cur_time += seconds;
    object().set_local_position(MathUtil::GetParabolicTrajectory(_org_pos, _cur_time, gravity, init_velocity));
    object().rotate(axis::back, rot_speed * seconds);
    // The floor is a world height, although the throw runs in local space. The object stays where
    // this step put it and is not lifted back to the floor.
    if (limit_data.valid_y && object().position().y < limit_data.world_pos_y) Stop();
}

bool Curves::begin() {
    if (!preb) return refuse_start("preb == null");
    if (!require_life_time()) return false;
    if (count <= 0) return refuse("count", static_cast<float>(count));

    // The zero flattens the offset into the xy plane, where it is at most the radius long.
    const auto random_offset = [](float radius) { return ShowRng::on_unit_sphere() * Vec3(radius, radius, 0.f); };
    for (int index = 0; index < count; ++index) {
        const Ref<Curve> arc = spawn_under(object(), preb)->get_or_add<Curve>();
        arc->a_pos = a_pos;
        arc->b_pos = b_pos + random_offset(b_pos_radius);
        arc->control_pos = a_pos + random_offset(control_radius);
        // The copies are children of this object and must remove themselves, because the stop
        // waits for it to be childless.
        arc->finish_type = FinishType::Destroyed;
        arc->life_time = life_time;
        arc->PlayStart();
    }
    return true;
}

bool MoveCannonBall::begin() {
    if (fMaxTime <= 0.f) return refuse("fMaxTime", fMaxTime);
    // A top level with the start would make the gravity zero, and it is divided by below. A top
    // below the end would put a negative number under the root; one level with the end is allowed.
    if (fMaxHeight <= start_pos.y || fMaxHeight < end_pos.y) return refuse("fMaxHeight", fMaxHeight);

    fHeight = fMaxHeight - start_pos.y;
    fEndHeight = end_pos.y - start_pos.y;
    // A top 20 above the start, reached in 2 s, gives gravity 10 and upward speed 20. For an end
    // 15 above the start the root is 10, so the ball lands after (20 + 10) / 10 = 3 s.
    fg = 2.f * fHeight / (fMaxTime * fMaxTime);
    fV_Y = std::sqrt(2.f * fg * fHeight);
    // The later of the two times at which the arc is at the end's height.
    fEndTime = (fV_Y + std::sqrt(fV_Y * fV_Y - 2.f * fg * fEndHeight)) / fg;
    fV_X = (end_pos.x - start_pos.x) / fEndTime;
    fV_Z = (end_pos.z - start_pos.z) / fEndTime;
    _cur_time = 0.f;
    object().set_position(start_pos);
    return true;
}

void MoveCannonBall::advance(float seconds) {
    // The clamp makes the last step land on the end point, however long the frame was.
    _cur_time = std::min(_cur_time + velocity * seconds, fEndTime);
    // Gravity is halved here because the helper multiplies it by the squared time without the
    // usual half.
    const Vec3 next = MathUtil::GetParabolicTrajectory3D(start_pos, _cur_time, fg / 2.f, {fV_X, fV_Y, fV_Z});
    // Turning comes before moving, while the way from the old point to the next still gives a
    // heading.
    object().look_at(next);
    object().set_position(next);
    if (_cur_time < fEndTime) return;

    hit_function(next, attack_range, attack_power);
    DoFinish();
}

}  // namespace vorn
