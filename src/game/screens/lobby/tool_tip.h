#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

/// One piece of advice as a card.
class ToolTip : public JustBtn {
    COMPONENT(ToolTip, JustBtn)

    ENUM(KIND, None = -1, Skill, EQUIP_WEAPON, Bullet, DarkPortal, Treasure, NewWeapon);

    KIND kind = KIND::None;
    Ref<TextMesh> tm_info;
    FIELDS(kind, tm_info)
};

/// Lists the rounds held for the families that run short.
class BulletToolTip : public ToolTip {
    COMPONENT(BulletToolTip, ToolTip)

    Ref<TextMesh> tm_pistal_bullet, tm_ar_bullet, tm_shotgun_bullet;
    FIELDS(tm_pistal_bullet, tm_ar_bullet, tm_shotgun_bullet)

    void SetBullet(VornWeapon::WK_KIND family, bool is_need_bullet, int total_bullet);
    void updateReposition();
};

}  // namespace vorn
