/*
 * Keeps the state of a projectile in flight and reports its hits. initInfo sets speed and
 * distance, subclasses move the root through advance and read progress to see when the distance is
 * used up. The setCrash methods here change the act and show the effect first, and only then call
 * the hook, so a listener sees the new act.
 */
#include "game/combat/bullets/bullet.h"

#include <limits>

#include "game/foundation/sound/sound_manager.h"

namespace vorn {

REGISTER_COMPONENT(Bullet)

void Bullet::init(float fly_distance, float v, float max_v, float a, float max_a) {
    initInfo(fly_distance, v, max_v, a, max_a);
}

void Bullet::initInfo(float fly_distance, float v, float max_v, float a, float max_a) {
    _full_distance = fly_distance;
    _cur_distance = 0.f;
    _move.setInfo(v, max_v, a, max_a);

    constexpr float once_per_volley = .1f;
    // A negative index means a silent shot; speed and distance are already set by now.
    if (sound_fire_idx < 0 || !SoundManager::IsAlreadyExit()) return;
    SoundManager::instance()->PlayEffect(static_cast<SoundDef::EFFECT_INDEX>(sound_fire_idx), once_per_volley);
}

void Bullet::setTargetType(Ref<GunGo> owner, Ref<GunGo> target) {
    // The owner's side is copied here, so owner_hostile keeps its answer if the owner changes
    // later.
    _target_info = {target, owner, owner ? owner->hostile() : GunGo::HOSTILE::UNKNOWN};
}

bool Bullet::setPower(GPT::POWER kind, float flt, int itg) {
    const auto entry = std::ranges::find(power, kind, &POWER::power_type);
    if (entry == power.end()) return false;
    entry->flt = flt;
    entry->itg = itg;
    return true;
}

std::optional<Bullet::POWER> Bullet::getPower(GPT::POWER kind) const {
    const auto entry = std::ranges::find(power, kind, &POWER::power_type);
    return entry == power.end() ? std::nullopt : std::optional(*entry);
}

std::optional<float> Bullet::GetSplashRange() const {
    for (const POWER& entry : power) {
        // A radius of 0 counts as no blast, and the search goes on to later entries.
        if (entry.power_type == GPT::POWER::SPLASH_RADIUS && entry.flt > 0.f) return entry.flt;
    }
    return std::nullopt;
}

void Bullet::advance(float step) {
    _cur_distance += step;
    // The step is not cut at the full distance: 9.8 of 10 plus a step of .5 ends at 10.3, a
    // progress of 1.03.
    object().set_position(object().position() + object().forward() * step);
}

float Bullet::progress() const {
    // Dividing 0 by 0 would give NaN, which fails each `> 1` test and would leave the flight
    // without an end.
    return _full_distance > 0.f ? _cur_distance / _full_distance : std::numeric_limits<float>::infinity();
}

void Bullet::setCrash() { crash_showing(nullptr); }

void Bullet::setCrashWith(Ref<GunCh> character, Vec3 impact_point, Vec3 normal) {
    crash_showing(crash_effect_ch);
    callback_crash_with(this, character, impact_point, normal);
}

void Bullet::setCrashWithBox(Ref<GunBox> box, Vec3 impact_point, Vec3 normal) {
    crash_showing(crash_effect_box);
    callback_crash_with_box(this, box, impact_point, normal);
}

void Bullet::setCrashWithBD(Ref<GunBD> building, Vec3 impact_point, Vec3 normal) {
    crash_showing(crash_effect_bd);
    callback_crash_with_bd(this, building, impact_point, normal);
}

void Bullet::crash_showing(Ref<Object> effect) {
    // One that has arrived reports its blast and goes on with its own ending.
    if (_act == ACT::ARRIVED_TARGET_POS) return;
    _act = ACT::CRASH;
    createCrashedEff(effect);
}

void Bullet::createCrashedEff(Ref<Object> effect) const {
    // Made upright at the root's position, not at the impact point that the hook receives.
    if (effect) instantiate(effect, {.position = object().position(), .rotation = Quat()});
}

}  // namespace vorn
