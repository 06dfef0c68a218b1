/*
 * Plays a character's death motion and calls a hook when it ends. A scatter is prepared by
 * setParticleEtt, which gives each bone its first velocity, and may then be widened by
 * setSpreadParticleEtt; it starts once the type is set. A flattening needs only its own setter and
 * the root object. After that, run drives the current motion frame by frame until it reports its
 * end.
 */
#include "game/characters/procedural/ani_progress.h"

namespace vorn {

namespace {

constexpr float FLAT_HEIGHT = .1f;  // of the full height

float random_within(float limit) { return ShowRng::real(-std::abs(limit), std::abs(limit)); }

}  // namespace

void AniProgress::PETT::setEtt(Ref<CH_ANI_PIVOT> bone, float speed, Vec3 origin, Vec3 push) {
    is_finished = false;
    p = bone;
    h = origin.y;

    // The bones stand nearly in one line, so their sideways directions are mostly made up.
    Vec3 direction = bone ? bone->object().position() - origin + push : axis::up;
    // The weaker sideways part is redrawn within the size of the stronger one. A direction with x
    // at .4 and z at .1 gets a new z between -.4 and .4.
    if (std::abs(direction.z) <= std::abs(direction.x)) {
        direction.z = random_within(direction.x);
    } else {
        direction.x = random_within(direction.z);
    }
    if (std::abs(direction.z) < .1f) direction.z = random_within(.1f);
    if (std::abs(direction.x) < .1f) direction.x = random_within(.1f);
    // This also keeps the vector from being zero, which could not be normalized.
    direction.y = std::max(direction.y, _min_y);

    v = speed + random_within(.1f * speed);
    n = normalized(direction) * v;
}

void AniProgress::PETT::fly(Vec3 pull, float tick) {
    // A landed bone is put back in its place, since the bone that it hangs from may still be falling.
    if (!is_finished) {
        // With v at 5 a piece starts at 25 units a second, and the pull added to n acts five times
        // as strongly as well.
        place = p->object().position() + n * v * tick;
        is_finished = place.y <= h;
        place.y = std::max(place.y, h);
        n += pull * tick;
    }
    p->object().set_position(place);
}

void AniProgress::setCallback(int call_id, callbackAniFinish hook) {
    _callback_id = call_id;
    _callback_func = std::move(hook);
}

void AniProgress::setProgress(TYPE type, float seconds) {
    if (type == TYPE::DIE_TO_PARTICLE) setToParticle(seconds);
    if (type == TYPE::BE_FLATTENED) setToBeFlattend(seconds);
}

void AniProgress::setToBeFlattend(float seconds) {
    _cur_type = TYPE::BE_FLATTENED;
    _ticker.setInfoAndStart(seconds, true);
    _start_scale = _self_go->local_scale();
    _target_scale = _start_scale * Vec3(1.f, FLAT_HEIGHT, 1.f);
}

void AniProgress::setParticleEtt(Vec3 origin, float speed, Vec3 push, Vec3 pull,
                                 std::span<const Ref<CH_ANI_PIVOT>> bones) {
    _force_vec = pull;
    emptyEttList();
    for (const Ref<CH_ANI_PIVOT> bone : bones) _ett_list.emplace_back().setEtt(bone, speed, origin, push);
}

void AniProgress::setSpreadParticleEtt(float spread) {
    // Changes velocities that already exist, so it has to follow setParticleEtt, which rebuilds
    // the list.
    for (PETT& piece : _ett_list) piece.n *= Vec3(spread, 1.f, spread);
}

void AniProgress::run(float tick) {
    if (_cur_type == TYPE::NONE) return;
    const bool is_over = _cur_type == TYPE::BE_FLATTENED ? run_flattening(tick) : run_scatter(tick);
    if (!is_over) return;
    // Cleared before the hook runs, so the hook can start another motion without having it
    // cancelled here.
    _cur_type = TYPE::NONE;
    _callback_func.take()(_callback_id);
}

bool AniProgress::run_scatter(float tick) {
    // Starts as true, so a scatter with no pieces, or with empty bones only, is over on its first
    // run.
    bool all_landed = true;
    for (PETT& piece : _ett_list) {
        if (!piece.p) continue;
        piece.fly(_force_vec, tick);
        all_landed = all_landed && piece.is_finished;
    }
    return all_landed;
}

bool AniProgress::run_flattening(float tick) {
    if (_ticker.runTick(tick)) return true;
    _self_go->set_local_scale(glm::mix(_start_scale, _target_scale, _ticker.sin_f));
    return false;
}

}  // namespace vorn
