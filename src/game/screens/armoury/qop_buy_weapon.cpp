/*
 * Shows one family's weapons as a scrolling list and carries out what a tap on a card asks for.
 * init prepares the scroll view and builds the sorted cards once, and openNow shows and refreshes
 * them. Run feeds the scroll view first, then turns a touch into a ray and lets each card judge
 * it. A hit leads to an upgrade question or to tap, which chooses between equipping, unlocking and
 * explaining a lock by the card's state. Payments are made in unlock and upgrade, the callbacks of
 * those questions.
 */
#include "game/screens/armoury/qop_buy_weapon.h"

#include "engine/render/camera.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/armoury/weapon_card.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/services/game_service/user_achieve.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/scroll/grid_scroll_view.h"
#include "game/ui/scroll/scissor.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(QopBuyWeapon)

bool QopBuyWeapon::init(VornWeapon::WK_KIND family) {
    if (std::exchange(_init_flag, true)) return false;
    scissor_setting->SetSissorScrollView();
    scroll_view->mother_control = true;
    scroll_view->ChageLimitWidth(scissor_setting->GetLimitLeft_scroll_view(),
                                 scissor_setting->GetLimitRight_scroll_view());
    addWeaponsByLevel(family);
    closeNow();
    return true;
}

void QopBuyWeapon::addWeaponsByLevel(std::optional<VornWeapon::WK_KIND> family) {
    // The old cards and the scroll view's entries are dropped first, so the list can be rebuilt,
    // for another family or for all of them, without duplicates.
    discard_all(_card_list);
    scroll_view->resetAll();
    for (const Ref<VornWeapon> weapon : shop_weapons()) {
        if (family && weapon->wk_kind != family) continue;
        const Ref<WeaponCard> card = make_part(card_template, object());
        card->object().set_name(compose("weapon_{0}", to_int(weapon->kind)));
        card->initCard(scissor_setting->scroll_view_cam, object().layer(), weapon);
        _card_list.push_back(card);
    }
    // The sort comes before the cards are added to the view, since they are added in list order
    // under their index. Being stable, it keeps cards of equal level and family in the order of
    // shop_weapons.
    std::ranges::stable_sort(_card_list, [](Ref<WeaponCard> a, Ref<WeaponCard> b) { return a->CompareTo(b) < 0; });
    for (std::size_t i = 0; i < _card_list.size(); ++i) {
        scroll_view->addToTail(std::to_string(i), _card_list[i]->object());
    }
}

void QopBuyWeapon::openNow() {
    // Both hint buttons share one answer: they are shown together when the list needs to scroll
    // and hidden together when it fits.
    const bool scrolls = scroll_view->CheckNeedToScrollOrNot();
    set_shown(left_scroll_btn, scrolls);
    set_shown(right_scroll_btn, scrolls);
    object().set_active(true);
    refreshAll();
}

void QopBuyWeapon::refreshAll() {
    for (const Ref<WeaponCard> card : _card_list) card->refreshNow();
}

void QopBuyWeapon::closeNow() { object().set_active(false); }

bool QopBuyWeapon::Run() {
    scroll_view->run();
    // No card is tested while the list is being dragged, so scrolling across a card does not open
    // a question.
    if (scroll_view->is_dragging() || !WInput::instance()->is_poped()) return false;
    const Ref<Camera> camera = scissor_setting->scroll_view_cam;
    const Vec2 touch = WInput::instance()->cur_pos();
    // Touches that fail the scissor test are dropped before a ray is cast, so a card scrolled
    // beyond the visible strip does not answer.
    if (!EtcUtil::IsInScissorTest(camera, touch)) return false;
    const Ray ray = camera->screen_ray(touch);
    // The first card hit ends the search, so one touch leads to one action at most. The true
    // result also tells the caller that the touch is used up.
    for (const Ref<WeaponCard> card : _card_list) {
        switch (card->CheckInput(ray)) {
            case WeaponCard::InputResult::Clicked_Upgrade: ask_to_upgrade(card->weapon_item()); return true;
            case WeaponCard::InputResult::Clicked_Card: tap(card); return true;
            case WeaponCard::InputResult::None: break;
        }
    }
    return false;
}

void QopBuyWeapon::tap(Ref<WeaponCard> card) {
    const Ref<VornWeapon> weapon = card->weapon_item();
    // This is the state stored by the card's last refreshNow, not a fresh judgement, so a change
    // of ownership or equipment has to be followed by a refresh before the next tap.
    switch (card->cur_state()) {
        case WeaponCard::State::Equiped: pop_manager()->ShowNoticeLine(QvDef::W_EQUIPPED); break;
        case WeaponCard::State::NotEquipped_butInven:
        case WeaponCard::State::Unselected: equip(weapon); break;
        case WeaponCard::State::HaveItem_Locked: explain_lock(weapon, QvDef::NEED_WEAPON_SKILL); break;
        case WeaponCard::State::NoItem_Locked: explain_lock(weapon, QvDef::BUY_WEAPON_SKILL); break;
        case WeaponCard::State::EnableToOpenButNoItem: ask_to_unlock(weapon); break;
        case WeaponCard::State::Unknown: log_unhandled(card->cur_state()); break;
    }
}

bool QopBuyWeapon::equip(Ref<VornWeapon> weapon) {
    // When the hub refuses the change, nothing is saved, played or refreshed, and the caller
    // learns of it from the false result.
    if (!hub()->Change_N_Save_CurrentWeaponItem(weapon, /*is_need_bullet=*/false)) return false;
    hub()->player_select_info.saveDiskWeapon(weapon);
    play_sound(SoundFx::KIND::Select_weapon);
    refreshAll();
    return true;
}

void QopBuyWeapon::explain_lock(Ref<VornWeapon> weapon, const std::string& format) {
    // Needs are taken in their stored order. A need for the weapon skill shows its notice and ends
    // the loop; each other need before it gets a refusal line of its own.
    for (const SkillNeed& need : weapon->need_skill) {
        if (need.kind == VornSkill::KIND::WEAPON_SKILL) {
            play_sound(SoundFx::KIND::Fail_weapon);
            return show_notice({weapon->item_name(), Icon{weapon->thumb_sprite_name(), .003f}},
                               compose(format, need.level + 1));
        }
        const Ref<VornSkill> skill = hub()->searchSkill(need.kind);
        refuse_with_line({skill->sprite_name, .005f}, compose(QvDef::NOT_ENOUGH_SKILL, skill->skill_name()));
    }
}

void QopBuyWeapon::ask_to_unlock(Ref<VornWeapon> weapon) {
    play_sound(SoundFx::KIND::Open_pop);
    ask_to_pay({weapon->item_name()}, QvDef::Q_UNLOCK, weapon->buy_price, {this, [this, weapon] { unlock(weapon); }});
}

void QopBuyWeapon::unlock(Ref<VornWeapon> weapon) {
    if (!try_to_pay(weapon->buy_price)) return;
    // The weapon is added to the player's items before equip is tried. equip also refreshes the
    // cards, so the unlocked one loses its lock.
    weapon->increase_n_save_Quantity(1);
    if (equip(weapon)) UserAchieve::CheckWeaponStore();
}

void QopBuyWeapon::ask_to_upgrade(Ref<VornWeapon> weapon) {
    // The upgrades are counted on top of the weapon's own level. With a target_level of 3 and 5
    // upgrades the last level is 8, shown as 9; an applied level of 4 is shown as 5.
    const int last_level = weapon->target_level + weapon->max_upgrade_level;
    const std::string progress = compose(localized("TO_UPGRADE"), weapon->GetApplyLevel() + 1, last_level + 1);
    play_sound(SoundFx::KIND::Open_pop);
    ask_to_pay({weapon->item_name()}, QvDef::Q_UPGRADE + "\n" + progress, weapon->GetCostToUpgrade(),
               {this, [this, weapon] { upgrade(weapon); }});
}

void QopBuyWeapon::upgrade(Ref<VornWeapon> weapon) {
    // The cost is asked for before upgrade_n_save raises the level, so the price paid is that of
    // the step being bought.
    if (!try_to_pay(weapon->GetCostToUpgrade())) return;
    weapon->upgrade_n_save();
    play_sound(SoundFx::KIND::Get_New_buff);
    // The cards are refreshed through the reward's callback rather than here, so their stars and
    // upgrade buttons change when that callback runs.
    show_reward(weapon->item_name(), weapon->GetUserSeeLevelUpSuccess(), {weapon->thumb_sprite_name(), .012f},
                {this, &QopBuyWeapon::refreshAll}, weapon->GetApplyLevel());
}

}  // namespace vorn
