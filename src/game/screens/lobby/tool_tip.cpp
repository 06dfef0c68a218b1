/*
 * Fills the ammunition card and lines up its labels; SetBullet() has to run for the families
 * before updateReposition().
 */
#include "game/screens/lobby/tool_tip.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(ToolTip)
REGISTER_COMPONENT(BulletToolTip)

void BulletToolTip::SetBullet(VornWeapon::WK_KIND family, bool is_need_bullet, int total_bullet) {
    using enum VornWeapon::WK_KIND;
    Ref<TextMesh> label;
    if (family == WK_PISTOL) label = tm_pistal_bullet;
    if (family == WK_ASSULT_RIFLE) label = tm_ar_bullet;
    if (family == WK_SHOTGUN) label = tm_shotgun_bullet;
    if (label) label->text = std::to_string(total_bullet);
    // An unlisted family leaves the label empty.
    set_shown(label, is_need_bullet);
}

void BulletToolTip::updateReposition() {
    Vec3 position{1.532f, -.25f, -.11f};
    for (const Ref<TextMesh> label : {tm_shotgun_bullet, tm_ar_bullet, tm_pistal_bullet}) {
        // Hidden labels take no room: with shotgun and pistol shown, they stand at x 1.532 and
        // 1.132.
        if (!label->object().is_active_self()) continue;
        label->object().set_local_position(position);
        position.x -= .4f;
    }
}

}  // namespace vorn
