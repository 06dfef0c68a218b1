/*
 * Draws one weapon in the shop list and tells the list what a touch on it means. initCard binds
 * the weapon, and refreshNow judges its state from the hub and the weapon, then redraws what
 * depends on it. The look, thumbnail and lock are rebuilt only when the state changes, while the
 * upgrade button and rank are updated on each refresh. The list reads the stored state to decide
 * what a tap does, and orders its cards with CompareTo.
 */
#include "game/screens/armoury/weapon_card.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/screens/wealth/qop_rects.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/widgets/star_maker.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(WeaponCard)

void WeaponCard::initCard(Ref<Camera> camera, int layer, Ref<VornWeapon> weapon) {
    object().set_layer_recursively(layer);
    init(camera);
    _weapon_item = weapon;
    name_text->text = weapon ? weapon->item_name() : "";
    // A blank card has no rank to show. refreshNow and CompareTo read the weapon without a test,
    // so they are only for cards that have one.
    if (weapon) refresh_rank();
}

void WeaponCard::refreshNow() {
    if (const State state = judge_state(); state != _state) {
        // The state must be stored before show_state, which reads it directly and through
        // is_locked.
        _state = state;
        show_state();
    }
    refresh_upgrade_button();
    // An upgrade can change the level while the state stays Equiped, so these two steps do not
    // depend on a change of state.
    refresh_rank();
}

WeaponCard::State WeaponCard::judge_state() const {
    // The order matters: the equipped weapon is recognised first and so never shows as locked, and
    // a missing skill is reported ahead of a missing item.
    if (_weapon_item == hub()->equipped_weapon_item()) return State::Equiped;
    const bool is_owned = _weapon_item->IsEnableToSelect();
    if (_weapon_item->CheckNeedSkill()) return is_owned ? State::HaveItem_Locked : State::NoItem_Locked;
    if (!is_owned) return State::EnableToOpenButNoItem;
    return hub()->searchWeapon_fromMyInven(_weapon_item->kind) ? State::NotEquipped_butInven : State::Unselected;
}

// True for both skill locks, for a weapon that is ready to be unlocked, and for a card not yet
// judged.
bool WeaponCard::is_locked() const { return !is_in_inventory() && _state != State::Unselected; }

void WeaponCard::show_state() {
    if (is_locked()) {
        img_selector->setUIImg(UIImageSelector::KIND::IS_LOCKED);
    } else {
        show_active_look(img_selector, is_in_inventory());
    }

    // Weapons the player does not own show no thumbnail. One that is owned but lacks a skill keeps
    // it, under the lock.
    if (_state == State::NoItem_Locked || _state == State::EnableToOpenButNoItem) {
        discard(_thumb);
    } else {
        show_thumb(_thumb, _weapon_item, object(), {0.f, is_handgun(_weapon_item->wk_kind) ? 0.f : .134f, -.1f});
    }

    // The old mark goes first, so a state without a lock or key ends up with none. Marks hang
    // under the locked model, so their positions are in its pixels.
    discard(_mark);
    if (_state == State::NoItem_Locked) show_lock(template_lock, {8.f, -3.f, -1.f});
    if (_state == State::HaveItem_Locked) show_lock(template_lock_level, {-87.f, 116.f, -1.f});
    if (_state == State::EnableToOpenButNoItem) {
        show_mark(is_korean() ? template_unlock_kr : template_unlock, {3.5f, -3.f, -1.f});
    }
}

void WeaponCard::show_mark(Ref<Object> mark_template, Vec3 position) {
    _mark = make_part(mark_template, img_selector->searchModel(UIImageSelector::KIND::IS_LOCKED), position);
}

void WeaponCard::show_lock(Ref<Object> lock_template, Vec3 position) {
    show_mark(lock_template, position);
    const Ref<TextMesh> label = _mark->get_in_children<TextMesh>();
    const auto need = std::ranges::find(_weapon_item->need_skill, VornSkill::KIND::WEAPON_SKILL, &SkillNeed::kind);
    // The label shows the level needed for the weapon skill, counted from one: level 4 reads as 5.
    // Without a label or such a need, the template's text stays.
    if (label && need != _weapon_item->need_skill.end()) label->text = std::to_string(need->level + 1);
}

void WeaponCard::refresh_upgrade_button() {
    // The button is for owned, unlocked weapons with upgrades left. At the maximum, say 5 of 5, it
    // is removed.
    if (is_locked() || !_weapon_item->IsEnableToSelect() ||
        _weapon_item->upgrade_level() >= _weapon_item->max_upgrade_level) {
        return discard(_upgrade_btn);
    }
    // A button from an earlier refresh is kept, so repeated refreshes do not stack copies.
    if (_upgrade_btn) return;
    _upgrade_btn =
        make_part(is_korean() ? upgrade_btn_template_kr : upgrade_btn_template, object(), {0.f, -.55f, -.2f});
    _upgrade_btn->object().set_name(compose("upgrade_{0}", to_int(_weapon_item->kind)));
    _upgrade_btn->init(collider_cam());
}

void WeaponCard::refresh_rank() {
    if (star_maker) {
        const VornWeapon::Stars stars = _weapon_item->CalculateStar();
        star_maker->Create(static_cast<StarMaker::STAR_TYPE>(stars.grade), stars.number, object().layer());
    }
    // The skill plate is created on the first call and reused afterwards; only its contents
    // change.
    if (!_gs_skill_inst) _gs_skill_inst = make_part(skill_rect_template, pivot_gs, {-.89f, 0.f, 0.f});
    const int upgrades = _weapon_item->upgrade_level();
    // With no upgrades an empty optional is passed instead of a zero.
    _gs_skill_inst->ShowShort(collider_cam(), VornSkill::KIND::WEAPON_SKILL, _weapon_item->target_level,
                              upgrades > 0 ? std::optional(upgrades) : std::nullopt);
}

WeaponCard::InputResult WeaponCard::CheckInput(const Ray& ray) {
    // The card itself must be hit first. The upgrade button is then tested ahead of the card's own
    // answer, because it lies on the card and would otherwise be taken for a plain tap.
    if (!CheckSimpleInputPos(ray)) return InputResult::None;
    return _upgrade_btn && _upgrade_btn->CheckSimpleInputPos(ray) ? InputResult::Clicked_Upgrade
                                                                  : InputResult::Clicked_Card;
}

int WeaponCard::CompareTo(Ref<WeaponCard> other) const {
    if (!other) return 1;
    // Pairs compare by level first, and the family decides only between equal levels.
    const auto rank = [](Ref<VornWeapon> weapon) { return std::pair(weapon->GetApplyLevel(), weapon->wk_kind); };
    const auto own = rank(_weapon_item), theirs = rank(other->_weapon_item);
    // The difference of the two tests gives 1, 0 or -1, the signs a sort expects.
    return (own > theirs) - (own < theirs);
}

}  // namespace vorn
