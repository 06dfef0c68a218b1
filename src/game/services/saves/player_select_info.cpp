/*
 * Keeps the last chosen weapon kind, and the last bullet kind for two weapon families, both in
 * memory and in the preference store. LoadDisk fills the fields from the store, the getters answer
 * from memory, and a save changes the field and its key together.
 */
#include "game/services/saves/player_select_info.h"

#include "engine/storage/prefs.h"

namespace vorn {
namespace {

using Family = VornWeapon::WK_KIND;

// Family 2 gives "VornSel_2"; a number never spells the "W" that ends the weapon's key.
std::string bullet_key(Family family) { return fmt::format("{}_{}", PlayerSelectInfo::TAG_INFO_B, to_int(family)); }

VornItem::KIND stored_kind(std::string_view key, VornItem::KIND fallback) {
    return static_cast<VornItem::KIND>(Prefs::get_int(key, to_int(fallback)));
}

}  // namespace

void PlayerSelectInfo::LoadDisk() {
    // The field is its own fallback, so an absent key leaves the weapon as it was.
    _last_select_weapon = stored_kind(TAG_INFO_W, _last_select_weapon);
    _last_ar_bullet = loadDiskBullet(Family::WK_ASSULT_RIFLE);
    _last_shotgun_bullet = loadDiskBullet(Family::WK_SHOTGUN);
}

VornItem::KIND PlayerSelectInfo::GetLastSelectBullet(Family family) const {
    switch (family) {
        case Family::WK_ASSULT_RIFLE: return _last_ar_bullet;
        case Family::WK_SHOTGUN: return _last_shotgun_bullet;
        default: return VornItem::KIND::UNKNOWN;
    }
}

void PlayerSelectInfo::saveDiskWeapon(Ref<VornWeapon> weapon) {
    if (weapon->is_just_field()) return;
    _last_select_weapon = weapon->kind;
    Prefs::set_int(TAG_INFO_W, to_int(weapon->kind));
}

void PlayerSelectInfo::saveDiskBullet(Family family, VornItem::KIND bullet_kind) {
    switch (family) {
        case Family::WK_ASSULT_RIFLE: _last_ar_bullet = bullet_kind; break;
        case Family::WK_SHOTGUN: _last_shotgun_bullet = bullet_kind; break;
        // Leaves before the write, so no key appears that LoadDisk would not read.
        default: return;
    }
    Prefs::set_int(bullet_key(family), to_int(bullet_kind));
}

VornItem::KIND PlayerSelectInfo::loadDiskBullet(Family family) {
    return stored_kind(bullet_key(family), VornItem::KIND::UNKNOWN);
}

}  // namespace vorn
