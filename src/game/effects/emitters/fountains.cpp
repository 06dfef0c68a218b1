/*
 * Preloading() fills `drops_` once, with copies or with existing objects, and every later throw
 * reuses them. begin() draws launch values for each drop and throws it or gives it a delay;
 * advance() then counts the delays down, throws hidden drops again and watches those in the air.
 * The derived fountains mostly differ in RecalculateMpt(), where each calls a base version first
 * and then sets its own values over it.
 */
#include "game/effects/emitters/fountains.h"

#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(FountainBase)
REGISTER_COMPONENT(Fountain)
REGISTER_COMPONENT(Waterfall)
REGISTER_COMPONENT(FountainEx)
REGISTER_COMPONENT(WaterfallEx)

namespace {

// The product with the comparison zeroes an axis whose bounds are equal: from (-10, 5, 0) to (10,
// 5, 0), x is random and y is 0, not 5.
Vec3 random_source(Vec3 low, Vec3 high) { return random_between(low, high) * Vec3(glm::notEqual(low, high)); }

}  // namespace

void FountainBase::add_drop(Object& particle, FinishType finish) {
    const Ref<MoveParabolicTrajectory> flight = particle.get_or_add<MoveParabolicTrajectory>();
    flight->finish_type = finish;
    flight->gravity = gravity;
    set_shown(flight, false);
    drops_.push_back({flight});
}

void FountainBase::RecalculateMpt(MoveParabolicTrajectory& flight) const {
    flight.init_velocity = random_between(min_range, max_range);
    flight.object().set_local_position({});
}

bool FountainBase::begin() {
    for (auto& [flight, delay] : drops_) {
        if (!flight) continue;
        RecalculateMpt(*flight);
        delay.set(random_ready_time > 0.f ? ShowRng::real(0.f, random_ready_time) : 0.f);
        // While a delay is left, PlayStart() is not called and the drop stays hidden. A flight
        // that fails to start is hidden too.
        set_shown(flight, delay.left() <= 0.f && flight->PlayStart());
    }
    time_left_.set(life_time);
    return true;
}

void FountainBase::advance(float seconds) {
    if (time_left_.run(seconds) && !is_endless()) return Stop();
    // Without delays nothing below runs, so drops are neither thrown again nor watched.
    if (random_ready_time <= 0.f) return;
    for (auto& [flight, delay] : drops_) {
        if (!flight) continue;
        if (!is_hidden(flight)) {
            // Delays are drawn only in begin(); they put off the first throw, not the later ones.
            watch(*flight);
        } else if (delay.run(seconds)) {
            relaunch(*flight);
        }
    }
}

bool Fountain::Preloading() {
    // Counting the drops that exist makes a repeated call add only what is lacking. They finish by
    // hiding, since a destroyed copy could not be thrown again.
    while (std::ssize(drops_) < num) {
        add_drop(*spawn_under(object(), pick_one(preb_particles), object().position()), FinishType::ActiveFalse);
    }
    return true;
}

void Fountain::RecalculateMpt(MoveParabolicTrajectory& flight) const {
    FountainBase::RecalculateMpt(flight);
    const float size = ShowRng::real(min_scale, max_scale);
    flight.object().set_local_scale({size, size, 1.f});
}

void Fountain::relaunch(MoveParabolicTrajectory& flight) const {
    RecalculateMpt(flight);
    flight.PlayStart();
}

void Fountain::RunStop() {
    const auto in_the_air = [](const Drop& drop) { return drop.flight && !is_hidden(drop.flight); };
    // A looping fountain replays without waiting for drops still in the air.
    if (loop || std::ranges::none_of(drops_, in_the_air)) FountainBase::RunStop();
}

void Waterfall::RecalculateMpt(MoveParabolicTrajectory& flight) const {
    Fountain::RecalculateMpt(flight);
    // The base call has just put the particle at the local origin, so the box position must be set
    // after it.
    flight.object().set_local_position(random_source(min_start_pos, max_start_pos));
    flight.rot_speed = ShowRng::real(min_rot, max_rot);
    flight.limit_data = limit_data;
}

bool FountainEx::Preloading() {
    while (drops_.size() < inst_particles.size()) add_drop(*inst_particles[drops_.size()], finish_type);
    return true;
}

void FountainEx::RecalculateMpt(MoveParabolicTrajectory& flight) const {
    FountainBase::RecalculateMpt(flight);
    flight.rot_speed = ShowRng::real(min_rot, max_rot);
}

void WaterfallEx::RecalculateMpt(MoveParabolicTrajectory& flight) const {
    FountainBase::RecalculateMpt(flight);
    flight.object().set_local_position(random_source(min_start_pos, max_start_pos));
}

void WaterfallEx::watch(MoveParabolicTrajectory& flight) const {
    // The height is a world one, while the new start position is local to the parent. As advance()
    // calls this only when random_ready_time is above 0, the limit has no effect without it.
    if (flight.object().position().y >= limit_y) return;
    RecalculateMpt(flight);
    flight.PlayStart();
}

}  // namespace vorn
