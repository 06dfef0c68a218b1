/*
 * Turns requests for idle, walk, run, attack, fall and hit reactions into flags, states and
 * playback speed of the animator. _ani_state remembers the current move, so that a repeated idle,
 * gait or fall returns early, while an attack starts anew at each call. Events of the clips come
 * back through attackPoint and finishAttack, which report to the character's callbacks with the
 * passes that remain.
 */
#include "game/characters/animation/enemy_skeleton_ani.h"

#include "engine/animation/animator.h"
#include "game/characters/animation/ani_states.h"

namespace vorn {

REGISTER_COMPONENT(EnemySkeletonAni)

namespace {

constexpr int MOVE_LAYER = 0, REACTION_LAYER = 1;

}  // namespace

void EnemySkeletonAni::init() {
    _seted_idle_type = to_int(set_idle_type);
    ani->set_int("IDLE_TYPE", _seted_idle_type);
    resetAllFlag();
    setToIdle(true, -1);
}

void EnemySkeletonAni::resetAllFlag() {
    OvixAniCtrl::resetAllFlag();
    setLoop(false);
    // start_move reaches this override through the virtual call. An attack therefore leaves None
    // here, and the next idle or gait request is not skipped.
    _ani_state = AniState::None;
    ani->speed = 1.f;
}

void EnemySkeletonAni::setToIdle(bool immediately, int kind) {
    if (_ani_state == AniState::Idle) return;
    _seted_idle_type = kind < 0 ? to_int(set_idle_type) : kind;
    start_move("Idle", ani_states::of_kind(ani_states::idle, _seted_idle_type), immediately, _seted_idle_type);
    // Recorded last, because start_move has just put None here.
    _ani_state = AniState::Idle;
}

void EnemySkeletonAni::set_gait(AniState gait, bool immediately, int kind, std::optional<float> speed) {
    // While walking at 1.5, a request for 1.5 or for no speed returns here; one for 2 starts the
    // walk again.
    if (_ani_state == gait && (!speed || approximately(ani->speed, *speed))) return;
    if (gait == AniState::WalkForward) {
        start_move("Walk", ani_states::of_kind(ani_states::walk, kind), immediately, kind);
    } else {
        start_move("Run", ani_states::of_kind(ani_states::run, kind), immediately, kind);
    }
    _ani_state = gait;
    // Has to follow start_move, whose reset puts the speed back to 1.
    ani->speed = speed.value_or(1.f);
}

void EnemySkeletonAni::setToAttack(bool immediately, bool is_onetime, int kind) {
    start_attack(ani_states::of_kind(ani_states::attack, kind).state, immediately, is_onetime, kind);
    _remain_attack_num = 1;
}

void EnemySkeletonAni::setToAttack(bool immediately, int loop_num, int kind, float attack_time) {
    const ani_states::Attack& attack = ani_states::of_kind(ani_states::attack, kind);
    start_attack(attack.state, immediately, loop_num <= 1, kind);
    _remain_attack_num = loop_num;
    // Only an immediate attack with a named clip is timed; the others keep the speed of 1 from the
    // reset.
    if (!immediately || attack.timing_clip.empty()) return;

    // Searched again only while no clip has been found. A length of 1.2 seconds and an attack_time
    // of 0.6 then give a speed of 2.
    if (!attack_clip) find_attack_clip(attack.timing_clip);
    // At speed 0 no attack point would ever come, and the character would wait for it for good.
    if (_total_time_attack_clips > 0.f && attack_time > 0.f) ani->speed = _total_time_attack_clips / attack_time;
}

void EnemySkeletonAni::find_attack_clip(std::string_view part_of_name) {
    attack_clip = AniUtil::getClipFullTime(*ani, part_of_name);
    if (attack_clip) {
        _total_time_attack_clips = attack_clip->length;
    } else {
        Log::error("[NEED] Where is '{}'", part_of_name);
    }
}

void EnemySkeletonAni::attackPoint(int attack_kind) {
    // With loop_num 3 the callback is told 2, 1 and 0, and the flags change over to idle at the 0.
    if (--_remain_attack_num <= 0) {
        ani->set_bool("Idle", true);
        ani->set_bool("Attack", false);
        ani->speed = 1.f;
    }
    // Comes last, so that a move started from the callback is not undone by the flags and speed
    // set above.
    callback_attack_point_func(this, attack_kind, _remain_attack_num);
}

void EnemySkeletonAni::setToFallingBack() {
    if (_ani_state == AniState::Die) return;
    OvixAniCtrl::setToFallingBack();
    _ani_state = AniState::Die;
}

void EnemySkeletonAni::fall_back(callbackFinishFallingBack on_fallen) {
    // Replaced even when the character is already falling, in which case setToFallingBack returns
    // at once.
    callback_finish_falling_back_func = std::move(on_fallen);
    setToFallingBack();
}

void EnemySkeletonAni::show_hit(float normal_damage) {
    // Both bounds are exclusive: exactly .3 gives the middle reaction and exactly .1 the small
    // one.
    if (normal_damage > .3f) {
        setAttackedLarge();
    } else if (normal_damage > .1f) {
        setAttackedMiddle();
    } else {
        setAttackedSmall();
    }
}

void EnemySkeletonAni::play_reaction(std::string_view state) {
    ani->set_layer_weight(MOVE_LAYER, 1.f);
    ani->set_layer_weight(REACTION_LAYER, 1.f);
    ani->play(state, REACTION_LAYER);
}

void EnemySkeletonAni::finishAttacked() { ani->set_layer_weight(REACTION_LAYER, 0.f); }

void EnemySkeletonAni::setLoop(bool loop) { ani->set_bool("Loop", loop); }

void EnemySkeletonAni::on_animation_event(std::string_view name, int value) {
    if (name == "finishAttacked") finishAttacked();
    OvixAniCtrl::on_animation_event(name, value);
}

}  // namespace vorn
