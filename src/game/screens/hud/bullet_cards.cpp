/*
 * Shows the ammunition of the current weapon as a row of cards and finds the one pressed. The row
 * lays its cards out only when the weapon changes, but refreshes rounds and marks at each call.
 * Cards are pooled: the first `active_count` are in use and the rest stay hidden, so loops over
 * the row must stop at that count. All cards share one check mark, which the equipped one moves to
 * itself.
 */
#include "game/screens/hud/bullet_cards.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(BulletCard)
REGISTER_COMPONENT(SelectBulletCard)

void BulletCard::initCard(Ref<Camera> camera, int layer) {
    object().set_layer_recursively(layer);
    init(camera);
}

void BulletCard::Set(Ref<VornBullet> bullet) {
    // The same bullet keeps its picture; its changing quantity is left to `refreshNow`.
    if (bullet == _bullet_item) return;
    _bullet_item = bullet;
    show_thumb(_thumb, bullet, object(), {0.f, .12f, -.01f}, .9f);
}

// Needs a bullet from `Set` first, as it is read without a test.
void BulletCard::refreshNow() {
    if (_bullet_item->infinite) {
        tm_num->text.clear();
        show_infinite_mark(_infinite_np, object(), {0.f, -.188f, -.02f});
    } else {
        tm_num->text = StringUtil::controlMaxColoum(_bullet_item->quantity(), DIGIT_MAX);
        set_shown(_infinite_np, false);
    }
    const bool is_equipped = _bullet_item == hub()->equipped_bullet_item();
    show_active_look(img_selector, is_equipped);
    // Other cards leave the shared mark alone; it stays where it was if none in the row is
    // equipped.
    if (is_equipped) pivot_check_icon->set_position(self_check_icon->position());
}

void SelectBulletCard::init() { active_count = 0; }

void SelectBulletCard::refreshBulletCards(Ref<VornWeapon> weapon) {
    if (weapon != _weapon_info) {
        _weapon_info = weapon;
        lay_out_cards();
    }
    for (const Ref<BulletCard> card : _bullet_card_list | std::views::take(active_count)) card->refreshNow();
}

void SelectBulletCard::lay_out_cards() {
    const std::vector<Ref<VornBullet>>& bullets = _weapon_info->enable_bullet_item();
    // The pool only grows. Going from a weapon with three bullets to one with a single bullet
    // creates nothing, sets `active_count` to 1 and hides cards 1 and 2.
    while (_bullet_card_list.size() < bullets.size()) {
        const Ref<BulletCard> card = make_part(bullet_card_template, pivot_bullets);
        // Numbered by creation, so the name tells the place in the row and not the bullet, which
        // changes with the weapon.
        card->object().set_name(compose("ammunition{0}", _bullet_card_list.size()));
        card->pivot_check_icon = pivot_check_icon;
        card->initCard(role_camera(EnvInfo::UI), role_layer(EnvInfo::UI));
        _bullet_card_list.push_back(card);
    }
    active_count = static_cast<int>(bullets.size());
    for (std::size_t i = 0; i < _bullet_card_list.size(); ++i) {
        const Ref<BulletCard> card = _bullet_card_list[i];
        set_shown(card, i < bullets.size());
        if (i >= bullets.size()) continue;
        // Positions depend on the number of bullets, so cards that are kept must be placed anew as
        // well.
        card->object().set_local_position({right_aligned_x(i, bullets.size(), card_spacing), 0.f, 0.f});
        card->Set(bullets[i]);
    }
}

Ref<BulletCard> SelectBulletCard::IsAnyBulletCardClicked(int& finger) {
    finger = -1;
    for (const Ref<BulletCard> card : _bullet_card_list | std::views::take(active_count)) {
        if (card->CheckInputAll_firstpush(finger)) return card;
        // A finger resting on a card ends the search without a press: the result is empty, but
        // `finger` keeps its number instead of being passed to the next card.
        if (finger >= 0) break;
    }
    return nullptr;
}

void SelectBulletCard::ResetFingerUID_all() {
    for (const Ref<BulletCard> card : _bullet_card_list | std::views::take(active_count)) card->ResetFingerUID();
}

}  // namespace vorn
