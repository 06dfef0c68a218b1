/*
 * Turns a weapon into one of five card looks and lays out its ammunition row. initCard runs first
 * and puts up a placeholder icon; refreshNow then stores the weapon, derives a state from it and
 * redraws when that state differs from the stored one. Bullet cards are built on demand, only for
 * the equipped and unselected looks, and are kept for reuse.
 */
#include "game/screens/hud/select_weapon_card.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/hud/bullet_cards.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(SelectWeaponCard)

void SelectWeaponCard::initCard(Ref<Camera> camera, int layer, VornWeapon::WK_KIND family) {
    object().set_layer_recursively(layer);
    init(camera);
    name_text->text.clear();
    _default_icon = VornWeapon::CreateDefaultIcon(_default_icon, family);
    if (_default_icon) attach(_default_icon->object(), object(), {0.f, .059f, -.01f}, .01f);
    show_active_look(img_selector, false);
}

// Needs a non-null weapon, since it is dereferenced at once.
void SelectWeaponCard::refreshNow(Ref<VornWeapon> weapon) {
    _weapon_item = weapon;
    name_text->text = weapon->item_name();
    show_thumb(_thumb, weapon, pivot_icon);
    set_shown(_default_icon, false);
    // _state starts as Unknown, which judge_state never returns, so the first refresh always
    // draws.
    if (const State state = judge_state(); state != _state) show_state(state);
}

SelectWeaponCard::State SelectWeaponCard::judge_state() const {
    // Tested before ownership and skill, so the equipped weapon is never shown as locked.
    if (_weapon_item == hub()->equipped_weapon_item()) return State::Equiped;
    const bool is_owned = _weapon_item->IsEnableToSelect();
    if (_weapon_item->CheckNeedSkill()) return is_owned ? State::HaveItem_Locked : State::NoItem_Locked;
    return is_owned ? State::Unselected : State::EnableToOpenButNoItem;
}

void SelectWeaponCard::show_state(State state) {
    _state = state;
    // The old backdrop goes first; the equipped and unselected looks have none, and the others
    // make their own.
    discard(_bg_inst);
    makeGrayShader(state == State::NoItem_Locked || state == State::EnableToOpenButNoItem);
    if (state == State::Equiped || state == State::Unselected) {
        show_active_look(img_selector, state == State::Equiped);
        refresh_bullet_row();
    } else {
        // Both locked states use entry 0; only EnableToOpenButNoItem uses entry 1.
        _bg_inst = make_part(template_etc_bg[state == State::EnableToOpenButNoItem ? 1 : 0], object());
    }
}

void SelectWeaponCard::refresh_bullet_row() {
    const std::vector<Ref<VornBullet>>& bullets = _weapon_item->enable_bullet_item();
    // Starting at the current card count adds cards only for bullets that have none yet: with 2
    // cards and 3 bullets, just index 2 is built.
    for (std::size_t i = _bullet_card_list.size(); i < bullets.size(); ++i) {
        // Index 1 sits on the pivot: indices 0, 1 and 2 land at -card_spacing, 0 and
        // +card_spacing, so three cards are centred.
        const float x = (static_cast<float>(i) - 1.f) * SelectBulletCard::card_spacing;
        const Ref<BulletCard> card = make_part(bullet_card_template, pivot_bullets, {x, 0.f, 0.f});
        card->pivot_check_icon = pivot_check_icon;
        card->initCard(collider_cam(), object().layer());
        card->Set(bullets[i]);
        _bullet_card_list.push_back(card);
    }
    for (const Ref<BulletCard> card : _bullet_card_list) card->refreshNow();
    set_blinking(warning_icon, !_weapon_item->DoYouHaveBullets());
}

Ref<BulletCard> SelectWeaponCard::IsAnyBulletCardClicked() const { return first_released(_bullet_card_list); }

void SelectWeaponCard::Run() { warning_icon->run(); }

}  // namespace vorn
