#pragma once

#include "game/combat/items/vorn_weapon.h"

namespace vorn {

/// The weapon that the player chose last, and the ammunition for the two families that have a choice.
class PlayerSelectInfo {
public:
    static constexpr std::string_view TAG_INFO_W = "VornSel_W";
    static constexpr std::string_view TAG_INFO_B = "VornSel";

    void LoadDisk();
    VornItem::KIND last_select_weapon() const { return _last_select_weapon; }
    /// UNKNOWN for a family without a choice.
    VornItem::KIND GetLastSelectBullet(VornWeapon::WK_KIND family) const;
    /// A field-only weapon is not remembered.
    void saveDiskWeapon(Ref<VornWeapon> weapon);
    void saveDiskBullet(VornWeapon::WK_KIND family, VornItem::KIND bullet_kind);

private:
    static VornItem::KIND loadDiskBullet(VornWeapon::WK_KIND family);

    VornItem::KIND _last_select_weapon = VornItem::KIND::UNKNOWN;
    VornItem::KIND _last_ar_bullet = VornItem::KIND::UNKNOWN;
    VornItem::KIND _last_shotgun_bullet = VornItem::KIND::UNKNOWN;
};

}  // namespace vorn
