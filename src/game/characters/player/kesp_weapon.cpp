/*
 * Sets weapon models up, throws out their casings and finds them in a table whose uids and trimmed
 * tags come from the manager's init().
 */
#include "game/characters/player/kesp_weapon.h"

namespace vorn {

REGISTER_COMPONENT(KespWeapon)
REGISTER_COMPONENT(KespWeaponPistol)
REGISTER_COMPONENT(KespWeaponAssultRifle)
REGISTER_COMPONENT(KespWeaponShotgun)
REGISTER_COMPONENT(KespWeaponMG)
REGISTER_COMPONENT(KespWeaponFlameThrower)
REGISTER_COMPONENT(KespWeaponRocket)
REGISTER_COMPONENT(KespWeponManager)

void KespWeapon::initWeapon(int layer) {
    weapon_type = own_type();
    // The layer goes on the template, which generateCasing() copies for each shot.
    if (bullet_casing) bullet_casing->set_layer_recursively(layer);
}

void KespWeapon::generateCasing() {
    if (!bullet_casing) return;
    const Ref<Object> casing = instantiate(
        bullet_casing, {.position = casing_start_coord->position(), .rotation = casing_start_coord->rotation()});
    // The copy is given only a position and a rotation, so its scale is set separately.
    casing->set_local_scale(casing_start_coord->world_scale());
}

void KespWeaponAssultRifle::shotNow() {
    generateCasing();
    // The base shotNow() only makes a casing; the rifle also reports its shot.
    callback_shot_func(weapon_uid, this);
}

void KespWeponManager::init() {
    int uid = 0;
    for (const Ref<KespWeapon> weapon : weapon_infos) {
        weapon->weapon_uid = uid++;
        // searchWeaponInfo() compares tags exactly, so a stray space would hide the model.
        weapon->weapon_tag = std::string(trim(weapon->weapon_tag));
    }
}

Ref<KespWeapon> KespWeponManager::searchWeaponInfo(std::string_view tag) const {
    const auto found = std::ranges::find(weapon_infos, tag, &KespWeapon::weapon_tag);
    return found == weapon_infos.end() ? nullptr : *found;
}

Ref<KespWeapon> KespWeponManager::searchWeaponInfo(int weapon_uid) const {
    const auto found = std::ranges::find(weapon_infos, weapon_uid, &KespWeapon::weapon_uid);
    return found == weapon_infos.end() ? nullptr : *found;
}

}  // namespace vorn
