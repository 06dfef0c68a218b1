/*
 * Shows combat effects at world points, built from templates. Indexed effects, bars and chunk
 * bursts come from pools of limited size, so a request can go unanswered when all are busy; the
 * aim marker is a single instance that is handed out and taken back. Impacts, explosions and blood
 * are instantiated anew for each hit, some with a sound chosen by material. init() must have run
 * before startBoxBoom() can find a burst, whereas the other pools and the marker are filled on
 * demand.
 */
#include "game/effects/combat/gun_effect_manager.h"

#include "engine/render/particle_system.h"
#include "game/effects/combat/impact_scripts.h"
#include "game/effects/core/auto_destructor.h"
#include "game/effects/core/particles.h"
#include "game/effects/debris/eff_vx_destroy_ex.h"
#include "game/effects/debris/gun_eff_inst.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/ui/bars/prog_bar.h"

namespace vorn {

REGISTER_COMPONENT(GunEffectManager)

namespace {

using Sound = SoundDef::EFFECT_INDEX;

struct MaterialSounds {
    Sound impact = Sound::None;
    Sound explosion = Sound::None;
};

// Both sizes of wood share their sounds, and so do both kinds of concrete. A type that is not
// listed gets None, which the callers check before they play anything.
MaterialSounds sounds_of(ImpactType type) {
    switch (type) {
        case ImpactType::Wood_Small:
        case ImpactType::Wood_Large: return {Sound::Impact_Wood, Sound::Explosion_Wood};
        case ImpactType::Concrete:
        case ImpactType::Concrete_Mid: return {Sound::Impact_Concrete, Sound::Explosion_Concrete};
        case ImpactType::Metal: return {Sound::Impact_Metal, Sound::Explosion_Metal};
        default: return {};
    }
}

template <class T>
Ref<T> slot_of(const std::vector<Ref<T>>& templates, ImpactType type) {
    // A type beyond the end of the list gives an empty template, which the show functions answer
    // with false, so its sound is skipped as well.
    return has_index(templates, to_int(type)) ? templates[to_int(type)] : nullptr;
}

/// These two are false for an empty template.
bool show_impact(Ref<GunImpactScript> source, Vec3 world_point, Vec3 hit_direction) {
    if (!source) return false;
    const Placement placement{.position = world_point, .rotation = look_rotation(flattened(hit_direction))};
    set_shown(instantiate(source, placement), true);
    return true;
}

bool show_explosion(Ref<GunExplosionScript> source, Vec3 world_point, std::optional<float> scale = {}) {
    if (!source) return false;
    const Ref<GunExplosionScript> explosion = instantiate(source, {.position = world_point});
    // Without a scale, the explosion keeps the size of its template.
    if (scale) explosion->object().set_local_scale(*scale);
    set_shown(explosion, true);
    return true;
}

}  // namespace

bool GunEffectManager::EffectData::Show(Ref<Object> mother, Vec3 world_point, std::optional<float> lifetime) {
    const Ref<ParticleSystem> effect = free_instance(mother);
    if (!effect) return false;

    Object& instance = effect->object();
    instance.set_position(world_point + delta_pos);
    if (lifetime) {
        // The particles and the instance's own timer get the same life time, so that neither cuts
        // the other short.
        effect->duration = *lifetime;
        if (const Ref<AutoDestructor> timer = instance.get<AutoDestructor>()) timer->life_time = *lifetime;
    }
    // Position and life time are set first, so the instance is already in place when it becomes
    // active.
    instance.set_active(true);
    effect->play();
    return true;
}

Ref<ParticleSystem> GunEffectManager::EffectData::free_instance(Ref<Object> mother) {
    // A negative inst_max counts as 0, and then Show() returns false. Existing instances keep
    // their slots.
    _arr_inst.resize(std::max(inst_max, 0));
    for (Ref<ParticleSystem>& slot : _arr_inst) {
        // Slots fill one at a time. With inst_max 2, the first call makes one instance, a call
        // while that is busy makes the second, and a call while both are busy gets nothing.
        if (!slot && effect_template) {
            slot = instantiate(effect_template, {.parent = mother});
            // An active template has already begun to wait out its own life time.
            set_shown(slot, false);
        }
        if (is_hidden(slot)) return slot;
    }
    return nullptr;
}

Ref<GunEffectManager> GunEffectManager::Instance() { return scene_instance<GunEffectManager>(); }

void GunEffectManager::init() {
    if (std::exchange(_init_done, true)) return;
    precreateHPbar3D();
    for (int index = 0; index < zombie_boom_num; ++index) _arr_bloody_boom_eff.push_back(makeBoxBoomParticle());
}

void GunEffectManager::precreateHPbar3D() {
    _arr_hp_bar_3d.resize(std::max(hpbar_3d_num, 0));
    for (Ref<ProgBar>& bar : _arr_hp_bar_3d) {
        // Only empty slots are filled, so this can be called again at any time without replacing a
        // living bar.
        if (bar) continue;
        bar = instantiate(hpbar_3d_template, {.parent = object()});
        set_shown(bar, false);
    }
}

// Builds a burst ahead of time, so that startBoxBoom() only has to place, scale and start it.
Ref<GunEffInst> GunEffectManager::makeBoxBoomParticle() {
    constexpr int chunks_on_shell = 88;
    const Ref<GunEffInst> burst = instantiate(blood_template, {.parent = pivot_effect});
    burst->init(chunks_on_shell, 0.f);
    burst->setBoxPositionForBoom({.counts = {4, 7, 4}, .cell_size = Vec3(.1f), .random_spread = Vec3(.51f)},
                                 {.force = {0.f, -5.f, 0.f}, .velocity = 1.f, .random_rate = .2f}, 8.f);
    burst->setPressDown(true);
    burst->setAfrerTick(.3f);
    burst->offEffect();
    return burst;
}

void GunEffectManager::ShowEffect(GunEffectDef::EFFECT_INDEX index, Vec3 world_point, std::optional<float> lifetime) {
    // EFFECT_INDEX::None is -1 and so fails this check, as does an index past the end of
    // effect_data.
    if (has_index(effect_data, to_int(index))) effect_data[to_int(index)].Show(pivot_effect, world_point, lifetime);
}

Ref<ParticleSystem> GunEffectManager::GetInstAutoTargetEff() {
    // Made on the first request and then kept; it is made again only if the reference has become
    // empty.
    if (!_loop_auto_target_eff) _loop_auto_target_eff = instantiate(template_auto_shoot_target);
    return _loop_auto_target_eff;
}

void GunEffectManager::ReturnAutoTargetEff() {
    if (!_loop_auto_target_eff) return;
    // Moved back under the manager, so it no longer depends on the object that the caller attached
    // it to.
    _loop_auto_target_eff->object().set_parent(object());
    set_shown(_loop_auto_target_eff, false);
}

Ref<ProgBar> GunEffectManager::SearchEmptyHPbar3D() {
    // Replaces any bar that was destroyed with its holder.
    precreateHPbar3D();
    if (const Ref<ProgBar> unused = first_hidden(_arr_hp_bar_3d)) return unused;
    for (const Ref<ProgBar> bar : _arr_hp_bar_3d) {
        // With no hidden bar left, one that is out of view is taken over. It may still belong to
        // another holder, and it is returned as it is, not hidden first.
        if (bar->CheckVisible() == ProgBar::Visible_State::NoLongerVisible) return bar;
    }
    return nullptr;
}

Ref<GunEffInst> GunEffectManager::startBoxBoom(float scale, Vec3 world_point) {
    constexpr float flight_time = 6.f, velocity = 11.f, bounce = .5f;
    for (const Ref<GunEffInst> burst : _arr_bloody_boom_eff) {
        // A burst is free only in state NONE; whether it is shown plays no part.
        if (burst->state() != GunEffInst::ST::NONE) continue;
        set_shown(burst, true);
        burst->object().set_position(world_point);
        burst->setLowDepth(0.f);
        burst->setScale(scale);
        burst->startNow(flight_time, velocity, true, bounce);
        return burst;
    }
    return nullptr;
}

void GunEffectManager::startImpactParticle(ImpactType type, Vec3 world_point, Vec3 hit_direction) {
    const Sound sound = sounds_of(type).impact;
    // The order matters: show_impact() comes first, so that a type without a sound still shows its
    // effect, and a type without a template stays silent.
    if (show_impact(slot_of(impact_template, type), world_point, hit_direction) && sound != Sound::None)
        play_sound(sound);
}

void GunEffectManager::startImpactParticleEx(ImpactType type, Vec3 world_point, Vec3 hit_direction,
                                             float minus_delta_factor) {
    // If the flattened direction is (1, 0, 0) and the factor 0.5, a hit at (3, 1, 0) is shown at
    // (2.5, 1, 0), nearer to where it came from.
    startImpactParticle(type, world_point - flattened(hit_direction) * minus_delta_factor, hit_direction);
}

void GunEffectManager::startExplosiontParticle(ImpactType type, Vec3 world_point) {
    if (!show_explosion(slot_of(explosion_template, type), world_point)) return;
    if (const Sound sound = sounds_of(type).explosion; sound != Sound::None) {
        play_sound(sound);
    } else if (type == ImpactType::Hit_Orange && SoundManager::IsAlreadyExit()) {
        SoundManager::instance()->PlayEffectVolume(Sound::Drop_bomb, .1f);
    }
}

void GunEffectManager::startExplosiontParticle(ImpactType type, Vec3 world_point, float scale) {
    show_explosion(slot_of(explosion_template, type), world_point, scale);
}

void GunEffectManager::startBloodImpackParticle(float damage_rate, Vec3 world_point, Vec3 hit_direction) {
    // The comparisons are strict: 0.6 gives 2, 0.5 gives 1 and 0.3 gives 0. The result stays
    // within the three slots for any rate, even a negative one or one above 1.
    const int weight = damage_rate > .5f ? 2 : damage_rate > .3f ? 1 : 0;
    show_impact(blood_impact_template[weight], world_point, hit_direction);
}

}  // namespace vorn
