/*
 * Shows a weapon and its ammunition on a card. The weapon is stored first and the count worked out
 * after it, because the count methods read the stored weapon. Each change of the count goes
 * through show_count, which also hides the infinite mark and sets the warning, so nothing of the
 * previous bullet stays behind. InvenCard adds a grey icon for a family without a weapon, a
 * background for the equipped weapon and the player's last choice of bullet.
 */
#include "game/screens/panels/inven_card.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(InvenCardStage)
REGISTER_COMPONENT(InvenCard)

int InvenCardStage::CompareTo(Ref<InvenCardStage> other) const {
    if (!other || !_weapon_item) return 1;
    if (!other->_weapon_item) return -1;
    // The order follows the enum values: kind 2 against kind 5 gives -3, so the lower kind comes
    // first.
    return to_int(_weapon_item->wk_kind) - to_int(other->_weapon_item->wk_kind);
}

void InvenCardStage::initCard(VornWeapon::WK_KIND, Ref<Camera> camera) {
    init(camera);
    show_count("", false);
}

void InvenCardStage::show_weapon(Ref<VornWeapon> weapon, float height) {
    _weapon_item = weapon;
    if (weapon) {
        show_thumb(_thumb, weapon, object(), {0.f, height, -.01f}, .5f);
    } else {
        // The thumb is only hidden, so it is still there for the next weapon.
        set_shown(_thumb, false);
    }
}

void InvenCardStage::refreshNowInStage(Ref<VornWeapon> weapon) {
    show_weapon(weapon, 0.f);
    refreshJustBulletNumber();
}

void InvenCardStage::refreshJustBulletNumber() {
    if (!_weapon_item) return show_count("", false);
    // Searches from the end of the list, so the last bullet that still has rounds is shown. If
    // none has, the null below gives "0" with the warning.
    for (const Ref<VornBullet> bullet : _weapon_item->enable_bullet_item() | std::views::reverse) {
        if (!bullet->DoYouHaveNothing()) return show_rounds(bullet);
    }
    show_rounds(nullptr);
}

void InvenCardStage::refreshJustBulletUserSelect(VornItem::KIND bullet_kind) {
    if (!_weapon_item) return show_count("", false);
    for (const Ref<VornBullet> bullet : _weapon_item->enable_bullet_item()) {
        // The count changes only if the weapon's list holds this kind; a bullet that is used up
        // shows "0" with the warning.
        if (bullet->kind == bullet_kind) show_rounds(bullet);
    }
}

void InvenCardStage::show_rounds(Ref<VornBullet> bullet) {
    if (!bullet || bullet->DoYouHaveNothing()) {
        show_count("0", true);
    } else if (bullet->quantity() > 0) {
        // A bullet that is not used up and yet has no positive quantity is shown as infinite. So
        // 30 rounds show "30", and an infinite bullet shows the mark without a number.
        show_count(std::to_string(bullet->quantity()), false);
    } else {
        show_count("", false);
        // Has to follow show_count, which hides the mark.
        showInfiniteIcon();
    }
}

void InvenCardStage::show_count(const std::string& count, bool warning) {
    hideInfiniteIcon();
    if (tm_bullet_num) tm_bullet_num->text = count;
    set_blinking(warning_icon, warning);
}

bool InvenCardStage::IsWarning() const { return warning_icon && warning_icon->is_active(); }

void InvenCardStage::Run() {
    if (warning_icon) warning_icon->run();
}

void InvenCardStage::showInfiniteIcon() { show_infinite_mark(_infinite_np, object(), {.271f, -.257f, -.02f}); }

void InvenCardStage::hideInfiniteIcon() { set_shown(_infinite_np, false); }

int InvenCard::CompareTo(Ref<InvenCardStage> other) const {
    return other && other->weapon_item() ? Super::CompareTo(other) : 1;
}

void InvenCard::initCard(VornWeapon::WK_KIND family, Ref<Camera> camera) {
    Super::initCard(family, camera);
    // The icon can come back null, hence the check before it is attached.
    _default_icon = VornWeapon::CreateGrayIcon(_default_icon, family);
    if (_default_icon)
        attach(_default_icon->object(), object(), {0.f, .059f, -.01f}, is_handgun(family) ? .008f : .01f);
    show_active_look(img_selector, false);
}

void InvenCard::show_weapon(Ref<VornWeapon> weapon, float height) {
    Super::show_weapon(weapon, height);
    // The grey icon gives way to the first weapon shown; only initCard makes it again.
    if (weapon) discard(_default_icon);
    refreshJustBackground();
}

void InvenCard::refreshNow(Ref<VornWeapon> weapon) {
    show_weapon(weapon, .16f);
    // The last choice is kept by weapon family. Without a weapon or a choice it is UNKNOWN, and
    // the count falls back to the last bullet with rounds, or to a blank on an empty card.
    const VornItem::KIND chosen =
        weapon ? hub()->player_select_info.GetLastSelectBullet(weapon->wk_kind) : VornItem::KIND::UNKNOWN;
    if (chosen == VornItem::KIND::UNKNOWN) {
        refreshJustBulletNumber();
    } else {
        refreshJustBulletUserSelect(chosen);
    }
}

void InvenCard::refreshJustBackground() { show_active_look(img_selector, is_equipped()); }

// The first test matters when nothing is equipped: without it an empty card would match, as both
// sides would be null.
bool InvenCard::is_equipped() const { return weapon_item() && weapon_item() == hub()->equipped_weapon_item(); }

}  // namespace vorn
