/*
 * Puts a copy of a person template on each pivot of the building, arms it and registers it with
 * the AiManager, then lets the living ones shoot each frame. init has to come first, because
 * firstInit collects the pivots that checkInPeople and run walk through. After that on_update
 * drives run, and skips it while the game is paused.
 */
#include "game/combat/buildings/gbd_hotel_style.h"

#include "game/ai/ai_manager.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/characters/base/gun_ch.h"
#include "game/characters/base/gun_ch_stats.h"
#include "game/combat/buildings/gbd_people_pivot.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/foundation/hub/game_control.h"

namespace vorn {

REGISTER_COMPONENT(GBDHotelStyle)

void GBDHotelStyle::init(int uid, Ref<VoxelField> field) {
    firstInit(uid, field);
    checkInPeople();
}

void GBDHotelStyle::on_update() {
    if (!GameControl::pause_in_game) run(GameControl::frame_tick);
}

bool GBDHotelStyle::run(float tick) {
    for (const auto pivot : _ppls_pivot_arr) {
        // The reference stays empty until check_in has filled it.
        if (!pivot->people) continue;
        runAI(*pivot->people);
        pivot->people->run(tick);
    }
    return true;
}

void GBDHotelStyle::runAI(GunCh& person) {
    // A dead person no longer shoots, but run still ticks them.
    if (!person.is_die() && person.targettingGunChXZ()) person.fireCurrentWeaponToTarget(0);
}

void GBDHotelStyle::checkInPeople() {
    for (const auto pivot : _ppls_pivot_arr) check_in(*pivot);
}

void GBDHotelStyle::check_in(GBDPeoplePivot& pivot) {
    pivot.people = instantiate(pivot.people_template);
    GunCh& person = *pivot.people;
    person.init();
    person.setField(_field, true);
    if (stage_level_info) {
        person.stats->hp().setStats(GunChStats::MAX, stage_level_info->GetHP());
        person.stats->force_attack_power = stage_level_info->GetAttack();
    }
    // Has to follow the stage level's maximum, so that the current hit points fill up to that
    // value and not to the template's.
    person.stats->hp().setCurTo(GunChStats::MAX);
    person.stats->moving_v().setCurTo(GunChStats::MAX);
    person.setMovingV(person.stats->moving_cur_v());
    person.setInBDUID(-1);

    // The parent is set first because the scale and position below are local, and so are measured
    // from the pivot.
    person.object().set_parent(pivot.object());
    person.object().set_local_scale(pivot.people_scale);
    person.object().set_local_position({});

    // A weapon that is neither BOW nor GUN is ignored, and the person stays unarmed.
    if (const auto weapon = pivot.weapon_template) {
        if (weapon->type() == Weapon::TYPE::BOW) setBow(person, weapon);
        if (weapon->type() == Weapon::TYPE::GUN) setPistol(person, weapon);
    }
    person.setSeeRange(-1.f);
    // Registered last, once stats, place and weapon are set.
    AiManager::Instance()->insertAi(pivot.people, true);
}

void GBDHotelStyle::setPistol(GunCh& person, Ref<Weapon> definition) {
    const auto result = arm(person, definition);
    // An empty result means that no weapon was made and passes silently; only a refused
    // installation is logged.
    if (result && result != GUN_RESULT::WEAPON_INSTALL::SUCCESS) {
        Log::warning("install gun pistoal fail : {}", enum_name(*result));
    }
}

void GBDHotelStyle::setBow(GunCh& person, Ref<Weapon> definition) { arm(person, definition); }

std::optional<GUN_RESULT::WEAPON_INSTALL> GBDHotelStyle::arm(GunCh& person, Ref<Weapon> definition) {
    const Ref<Weapon> weapon = WeaponManager::Instance()->createWeapon(definition);
    if (!weapon) return std::nullopt;
    weapon->init();
    weapon->reset();
    return person.tryInstallWeapon(weapon->first_install_pivot(), weapon);
}

}  // namespace vorn
