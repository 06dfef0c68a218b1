/*
 * Plays the vanishing move as timed phases: READY, HIDE, SHOW_UP, VIB and back to NOT_ACTIVE.
 * Run() calls animate() while a phase lasts and next_phase() when its time is up. The drop and the
 * squash change only the model's local pose, so the character itself is already at its new place
 * while the body still falls.
 */
#include "game/ai/behaviours/ninja_point_ai.h"

#include "game/characters/animation/enemy_skeleton_ani.h"
#include "game/characters/enemies/enemy_skeleton.h"
#include "game/effects/combat/gun_effect_manager.h"

namespace vorn {

REGISTER_COMPONENT(NinjaPointAI)

using Effect = GunEffectDef::EFFECT_INDEX;

bool NinjaPointAI::IsEnableToNinja(Ref<GunCh> self, Ref<GunCh> target) const {
    return _act == ACT::NOT_ACTIVE && is_hurt_enough(self) && target &&
           glm::distance(self->object().position(), target->object().position()) >= NINJA_DISTANCE;
}

void NinjaPointAI::StartNow(Ref<EnemySkeleton> self, Ref<GunCh>) {
    _self_ch = self;
    enter(ACT::READY, ready_time);
    GunEffectManager::Instance()->ShowEffect(Effect::Ninja_Tonado, object().position(), ready_time);
}

bool NinjaPointAI::Run(float delta_time) {
    if (_act == ACT::NOT_ACTIVE) return true;
    if (_ticker.runTick(delta_time)) {
        next_phase();
    } else {
        animate();
    }
    return _act == ACT::NOT_ACTIVE;
}

void NinjaPointAI::enter(ACT act, float seconds) {
    _act = act;
    _ticker.setInfoAndStart(seconds);
}

void NinjaPointAI::animate() {
    const float eased = _ticker.sin_f;
    if (_act == ACT::READY) {
        object().rotate(axis::up, eased * body_rot_speed);
    } else if (_act == ACT::SHOW_UP) {
        // Falls evenly: from a height of 3, a quarter of the time leaves 2.25.
        model().set_local_position(axis::up * body_y_height * (1.f - _ticker.f));
    } else if (_act == ACT::VIB) {
        // A swing that dies out as eased nears 1. At eased .25 squash is .3 and the height .7; at
        // .75 it is -.1 and the height 1.1.
        const float squash = (1.f - eased) * std::sin(eased * 2.f * pi * DROP_VIB_COUNT) * DROP_VIB_SCALE;
        model().set_local_scale({1.f, 1.f - squash, 1.f});
    }
}

void NinjaPointAI::next_phase() {
    switch (_act) {
        case ACT::READY:
            enter(ACT::HIDE, hide_time);
            model().set_active(false);
            break;
        case ACT::HIDE:
            enter(ACT::SHOW_UP, showup_time);
            // Moves and raises the model while it is still hidden, so it does not flash up at the
            // old place or on the ground.
            _self_ch->MoveToNearTargetDirectly(radius_showup);
            model().set_local_position(axis::up * body_y_height);
            model().set_active(true);
            GunEffectManager::Instance()->ShowEffect(Effect::Circle_onGround, object().position());
            break;
        case ACT::SHOW_UP:
            enter(ACT::VIB, DROP_VIB_TIME);
            // The frame that ends a phase is not animated, so the model has to be put exactly on
            // the ground here.
            model().set_local_position({});
            GunEffectManager::Instance()->ShowEffect(Effect::Showup_Smoke, object().position());
            break;
        default: _act = ACT::NOT_ACTIVE; model().set_local_scale(1.f);
    }
}

// Needs the _self_ch that StartNow stores.
Object& NinjaPointAI::model() const { return _self_ch->ani_ctrl->object(); }

}  // namespace vorn
