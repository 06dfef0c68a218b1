/*
 * Draws the equipped weapon's bullet display and the thumbnail of a weapon to change to. For
 * bullets, the card shows either a count or an infinity mark, never both.
 */
#include "game/screens/hud/weapon_cards.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/effects/looks/change_shader.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/hud/bullet_cards.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(EquippedCard)
REGISTER_COMPONENT(ChangeWeaponCard)

void EquippedCard::initCard() { select_bullet_ui->init(); }

void EquippedCard::refreshBulletNow() { select_bullet_ui->refreshBulletCards(_weapon_item); }

// Count and mark are cleared up front, so a null bullet leaves both blank and drops the thumbnail
// too.
void EquippedCard::refreshBulletNow(Ref<VornBullet> bullet) {
    tm_bullet_num->text.clear();
    set_shown(_infinite_np, false);
    if (!bullet) return discard(_bullet_thumb);

    show_thumb(_bullet_thumb, bullet, pivot_icon);
    // An infinite bullet still shows its count while stock remains: quantity 5 prints a number,
    // quantity 0 brings up the mark.
    if (bullet->infinite && bullet->quantity() <= 0) {
        show_infinite_mark(_infinite_np, object(), {.522f, -.384f, -.02f}, .006f);
    } else {
        tm_bullet_num->text = StringUtil::controlMaxColoum(bullet->quantity(), DIGIT_MAX);
    }
}

// Accepts null: the weapon is recorded, but a thumbnail is drawn only for a real one.
void ChangeWeaponCard::refreshNow(Ref<VornWeapon> weapon) {
    _weapon_item = weapon;
    if (weapon) show_thumb(_thumb, weapon, object(), {0.f, 0.f, -.01f}, .5f);
}

}  // namespace vorn
