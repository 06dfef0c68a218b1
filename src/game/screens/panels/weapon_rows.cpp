/*
 * Runs the two weapon rows, the lobby's and the stage's, on a shared base that makes cards, warns
 * about empty slots and marks the equipped weapon. Both rows need init first, then openNow to fill
 * the cards from the inventory and slide in, then Run for input. A tapped card must hold a weapon
 * and the hub must accept it before mark_equipped saves the choice and redraws. The rows differ in
 * layout, in how they match weapons to cards and in what a tap reports.
 */
#include "game/screens/panels/weapon_rows.h"

#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/lobby/qop_top_view.h"
#include "game/screens/panels/inven_card.h"
#include "game/screens/panels/qopmy_spec_ex.h"
#include "game/ui/motion/spring_panel.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(WeaponRow)
REGISTER_COMPONENT(Qopinven)
REGISTER_COMPONENT(QopInvenStage)

bool WeaponRow::init() {
    // The exchange sets the flag and yields its old value, so only the first call gets past this
    // line.
    if (std::exchange(_init_flag, true)) return false;
    for (const VornWeapon::WK_KIND family : wk_kind_order) add_card(family, static_cast<int>(_list_card.size()));
    lay_out();
    object().set_active(false);
    return true;
}

Ref<InvenCard> WeaponRow::add_card(VornWeapon::WK_KIND family, int number) {
    const Ref<InvenCard> card = make_part(card_template, object());
    card->object().set_name(card_name(number));
    card->initCard(family, role_camera(EnvInfo::UI));
    _list_card.push_back(card);
    return card;
}

Ref<Object> WeaponRow::SearchButton(std::string_view name) const { return find_button(_list_card, name); }

void WeaponRow::blink_warnings() {
    for (const Ref<InvenCard> card : _list_card) card->Run();
}

bool WeaponRow::check_has_weapon(Ref<InvenCard> card) const {
    if (card->weapon_item()) return true;
    play_sound(SoundFx::KIND::Select_weapon_warning);
    pop_manager()->ShowNoticeLine(QvDef::NO_WEAPON);
    return false;
}

void WeaponRow::mark_equipped(Ref<InvenCard> card, float warning_icon_scale) {
    hub()->player_select_info.saveDiskWeapon(card->weapon_item());
    // The old card is redrawn while _equipped_card still refers to it. This comes after the save,
    // and the reference moves to the new card only afterwards.
    if (_equipped_card) _equipped_card->refreshJustBackground();
    _equipped_card = card;
    card->refreshJustBackground();
    if (card->IsWarning()) pop_manager()->ShowNoticeLineNoBG(QvDef::red_alert, warning_icon_scale, QvDef::NO_BULLET);
    play_sound(card->IsWarning() ? SoundFx::KIND::Select_weapon_warning : SoundFx::KIND::Select_weapon);
}

std::string Qopinven::card_name(int number) const { return compose("t_inven_card{0}", number); }

void Qopinven::lay_out() {
    for (std::size_t i = 0; i < _list_card.size(); ++i) {
        _list_card[i]->object().set_local_position({WIDTH * static_cast<float>(i), 0.f, 0.f});
    }
}

void Qopinven::openNow() {
    refreshAll();
    slide_in(.75f, 2);
}

void Qopinven::refreshAll() {
    for (std::size_t i = 0; i < _list_card.size(); ++i) {
        // Card i belongs to wk_kind_order[i]. That holds because this row adds cards only in init
        // and its lay_out never reorders them.
        _list_card[i]->refreshNow(hub()->searchWeapon_fromMyInven(wk_kind_order[i]));
        if (_list_card[i]->is_equipped()) _equipped_card = _list_card[i];
    }
}

bool Qopinven::Run() {
    blink_warnings();
    const Ref<InvenCard> card = first_released(_list_card);
    if (card) thisCardClicked(card);
    return static_cast<bool>(card);
}

void Qopinven::thisCardClicked(Ref<InvenCard> card) {
    // A tap on the equipped card changes nothing here, yet Run still reports it as a tap.
    if (card == _equipped_card || !check_has_weapon(card)) return;
    if (!hub()->Change_N_Save_CurrentWeaponItem(card->weapon_item(), /*is_need_bullet=*/false)) return;
    mark_equipped(card, .006f);
    // The skill bars depend on the equipped weapon, so they are reopened with new values, but only
    // when the current page is the lobby.
    if (const auto lobby = VornUI::Instance()->cur_page().as<Qop_TopView>()) lobby->ui_my_spec_ex->openNow();
}

std::string QopInvenStage::card_name(int number) const { return compose("inven_card{0}", number); }

// An insertion sort that moves a card only past a greater one, so that empty slots keep their place.
void QopInvenStage::lay_out() {
    // CompareTo answers 1 whenever one of the two cards is empty, so an empty card neither moves
    // forward nor lets another pass. In the row B, empty, A the card A stays last even if its
    // family sorts before B.
    for (std::size_t i = 1; i < _list_card.size(); ++i) {
        for (std::size_t j = i; j > 0 && _list_card[j]->CompareTo(_list_card[j - 1]) < 0; --j) {
            std::swap(_list_card[j], _list_card[j - 1]);
        }
    }
    for (std::size_t i = 0; i < _list_card.size(); ++i) {
        _list_card[i]->object().set_local_position({right_aligned_x(i, _list_card.size(), WIDTH), 0.f, 0.f});
    }
}

void QopInvenStage::openNow() {
    refresh_cards();
    slide_in(.5f, 1);
}

void QopInvenStage::refresh_cards() {
    for (const Ref<VornWeapon> weapon : hub()->my_inven()) {
        // A family without a card gets one at the end of the list, named by the family's value and
        // not by its position. The layout after the loop then sorts it in and places the whole row
        // for the new count.
        Ref<InvenCard> card = find_card(weapon->wk_kind);
        if (!card) card = add_card(weapon->wk_kind, to_int(weapon->wk_kind));
        card->refreshNowInStage(weapon);
        if (card->is_equipped()) _equipped_card = card;
    }
    lay_out();
}

// Only among the fixed slots does a card's place stand for its family.
Ref<InvenCard> QopInvenStage::find_card(VornWeapon::WK_KIND family) const {
    for (int i = 0; i < std::ssize(_list_card); ++i) {
        const Ref<VornWeapon> held = _list_card[i]->weapon_item();
        // With four fixed slots, family value 2 matches card 2 even while that card is empty,
        // whereas family value 6 can be found only through the weapon a card holds. Without the
        // bound, an added card could be taken for the slot of a family it does not hold.
        const bool is_its_slot = i < std::ssize(wk_kind_order) && i == to_int(family);
        if (is_its_slot || (held && held->wk_kind == family)) return _list_card[i];
    }
    return nullptr;
}

bool QopInvenStage::has_arrived() const { return vib_ui->IsOpened(); }

QopInvenStage::ClickState QopInvenStage::Run() {
    blink_warnings();
    // At most one card is handled per call: the first in the row that reports input.
    for (const Ref<InvenCard> card : _list_card) {
        if (card->CheckInputAll()) return press(card);
    }
    return ClickState::None;
}

// Clicked means that the pressed weapon is the equipped one, whether newly chosen or already in
// hand. Clicked_but_Stay means that the slot was empty or the hub refused, and the equipped card
// stays as it was.
QopInvenStage::ClickState QopInvenStage::press(Ref<InvenCard> card) {
    if (card == _equipped_card) return ClickState::Clicked;
    if (!check_has_weapon(card) || !hub()->ChangeCurrentWeaponItem(card->weapon_item())) {
        return ClickState::Clicked_but_Stay;
    }
    mark_equipped(card, .01f);
    return ClickState::Clicked;
}

}  // namespace vorn
