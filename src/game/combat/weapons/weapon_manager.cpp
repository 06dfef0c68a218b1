/*
 * Looks up weapon and bullet definitions, makes live copies of them and flies the bullets frame by
 * frame. A new bullet gets the current crash handlers and joins the live list; runBulletAll() then
 * moves it until fly() reports it as spent, and destroys it. init() numbers the bullet
 * definitions, which the search by kind uid depends on. DoResetAll() destroys the live bullets and
 * makes sure that there is an object to parent new ones to.
 */
#include "game/combat/weapons/weapon_manager.h"

#include "game/ai/ai_manager.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/bullets/bullet_hit_test.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(WeaponManager)

Ref<WeaponManager> WeaponManager::Instance() { return scene_instance<WeaponManager>(); }

void WeaponManager::init() {
    // The flag is raised before the work starts, so each later call returns at once.
    if (std::exchange(_init_done, true)) return;

    for (const Ref<Weapon> weapon : weapon_def) weapon->init();
    // A negative layer index is raised to 0.
    if (!bullet_layer_name.empty()) _bullet_layer = std::max(layer_named(bullet_layer_name), 0);
    for (int uid = 0; uid < std::ssize(bullet_def); ++uid) {
        // The uid is the position in bullet_def, so reordering that list changes the uids.
        bullet_def[uid]->setKindUID(uid);
        EtcUtil::ChangeLayersRecursively(bullet_def[uid]->object(), _bullet_layer);
    }
}

void WeaponManager::DoResetAll() {
    clearAllBullet();
    if (!pivot_bullet) pivot_bullet = Object::create("pivot_bullet");
}

void WeaponManager::clearAllBullet() {
    for (const Ref<Bullet> bullet : _bullet_list) ReturnInactiveBullet(bullet);
    _bullet_list.clear();
}

Ref<Weapon> WeaponManager::searchWeaponDef(std::string_view tag) const {
    // When two definitions share a tag, the first one wins.
    const auto found = std::ranges::find(weapon_def, tag, &Weapon::weapon_tag);
    return found == weapon_def.end() ? nullptr : *found;
}

// Activates the copy, whatever the state of its definition, but does not call init() on it.
Ref<Weapon> WeaponManager::createWeapon(Ref<Weapon> definition) const {
    if (!definition) return nullptr;
    const Ref<Weapon> weapon = instantiate(definition);
    weapon->object().set_active(true);
    return weapon;
}

void WeaponManager::setCallbackBulletCrashedWith(Bullet::delegateCrashWith handler) {
    _callback_bulletcrashed_with = std::move(handler);
}

void WeaponManager::setCallbackBulletCrashedWithBD(Bullet::delegateCrashWithBD handler) {
    _callback_bulletcrashed_with_bd = std::move(handler);
}

void WeaponManager::setCallbackBulletCrashedWithBox(Bullet::delegateCrashWithBox handler) {
    _callback_bulletcrashed_with_box = std::move(handler);
}

Ref<Bullet> WeaponManager::SearchBulletDefByTag(std::string_view tag) const {
    const auto found = std::ranges::find(bullet_def, tag, &Bullet::bullet_tag);
    return found == bullet_def.end() ? nullptr : *found;
}

Ref<Bullet> WeaponManager::SearchBulletDefByKindUID(int uid) const {
    return has_index(bullet_def, uid) ? bullet_def[uid] : nullptr;
}

Ref<Bullet> WeaponManager::PickInactiveBullet(Ref<Bullet> definition) const { return instantiate(definition); }

void WeaponManager::ReturnInactiveBullet(Ref<Bullet> copy) const { destroy(object_of(copy)); }

Ref<Bullet> WeaponManager::createAndInsertBullet(Ref<Bullet> definition) {
    if (!definition) return nullptr;
    const Ref<Bullet> bullet = PickInactiveBullet(definition);
    bullet->object().set_active(true);
    InsertBulletInst(bullet);
    return bullet;
}

void WeaponManager::InsertBulletInst(Ref<Bullet> copy) {
    // The handlers are in place before the bullet joins the list, so its first flight can already
    // report a hit.
    copy->callback_crash_with = _callback_bulletcrashed_with;
    copy->callback_crash_with_bd = _callback_bulletcrashed_with_bd;
    copy->callback_crash_with_box = _callback_bulletcrashed_with_box;
    _bullet_list.push_back(copy);
}

void WeaponManager::insertToBulletInstGo(Ref<Bullet> copy) const { copy->object().set_parent(pivot_bullet); }

void WeaponManager::runBulletAll() {
    // By index, newest first: a hit may add bullets, which wait for the next frame, or clear the list.
    for (std::size_t index = _bullet_list.size(); index-- > 0;) {
        // With five bullets, if the hit of index 4 clears the list and adds nothing, indices 3 to
        // 0 are skipped here.
        if (index >= _bullet_list.size()) continue;
        const Ref<Bullet> bullet = _bullet_list[index];
        if (bullet && fly(*bullet)) continue;
        ReturnInactiveBullet(bullet);
        // Checked again in case the list shrank during the flight. Slots are only emptied here and
        // erased together after the loop.
        if (index < _bullet_list.size()) _bullet_list[index] = nullptr;
    }
    // Keeps the survivors in order, oldest first, as live_bullets() promises.
    std::erase_if(_bullet_list, [](Ref<Bullet> bullet) { return !bullet; });
}

bool WeaponManager::fly(Bullet& bullet) {
    using ACT = Bullet::ACT;
    // fly() returns true even after a hit test, so a bullet that crashed there is removed on the
    // next run.
    if (bullet.act() == ACT::CRASH) return false;

    // Taken before the move, because the hit test needs the point where this frame's flight began.
    const Vec3 start = bullet.getRealCurWorldPos();
    bullet.flyRun(Time::delta());
    if (bullet.act() == ACT::LIFE_OVER) return false;

    const bool has_arrived = bullet.act() == ACT::ARRIVED_TARGET_POS || bullet.act() == ACT::DISAPPEARING;
    // A bullet that has arrived or is disappearing stays in the list but is no longer tested for
    // hits.
    if (!has_arrived && !bullet.no_check_crash()) BulletHitTest(bullet, start).run();
    return true;
}

// Compares local positions, so local_coord must be in the same space as those of the characters.
std::vector<WeaponManager::DamagedGunCh> WeaponManager::splashDamageToPeople(GunGo::HOSTILE side, Vec3 local_coord,
                                                                             float power, float casualty_radius) const {
    std::vector<DamagedGunCh> reached;
    AiManager& registry = *AiManager::Instance();
    for (auto character = registry.searchOppoentFirst(side); character; character = registry.searchOppoentNext(side)) {
        const float distance = glm::distance(character->object().local_position(), local_coord);
        if (distance < casualty_radius) {
            // Power falls off in a straight line: with power 10 and radius 4, a character at
            // distance 1 gets 7.5. One exactly at the radius is left out, and a radius of 0
            // reaches nobody, so it never divides by zero.
            reached.push_back({(casualty_radius - distance) / casualty_radius * power, character});
        }
    }
    return reached;
}

}  // namespace vorn
