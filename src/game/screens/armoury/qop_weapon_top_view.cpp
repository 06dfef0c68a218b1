/*
 * Runs the weapon shop page, where one tab at a time shows a family's weapon list and its
 * ammunition row. set_up restores the last tab and builds a tab card, a list and a row for each
 * entry of wk_kind_order; one index addresses all of them. Opening the page opens the selected
 * tab, and runOpened offers each frame's input to the parts in turn. ChangeSubPage swaps tabs, and
 * closeNow stores the selection for the next visit.
 */
#include "game/screens/armoury/qop_weapon_top_view.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/screens/armoury/qop_buy_kit.h"
#include "game/screens/armoury/qop_buy_weapon.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/services/saves/file_io.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {

REGISTER_COMPONENT(WeaponTypeCard)
REGISTER_COMPONENT(Qop_WeaponTopView)

void WeaponTypeCard::initCard(VornWeapon::WK_KIND family, int index, Ref<Camera> camera) {
    // Puts an icon under the selector's model for one look, so that it appears and disappears with
    // that look. The offset is in the model's pixels, and handgun icons are drawn at .8 of the
    // size.
    const auto createIcon = [this, family](Ref<NormalPlane> icon, UIImageSelector::KIND look) {
        if (!icon) return;
        attach(icon->object(), img_selector->searchModel(look), {0.f, 10.f, -.01f}, is_handgun(family) ? .8f : 1.f);
    };
    init(camera);
    _idx = index;
    createIcon(VornWeapon::CreateDefaultIcon(nullptr, family), UIImageSelector::KIND::ACTIVE);
    createIcon(VornWeapon::CreateGrayIcon(nullptr, family), UIImageSelector::KIND::GREY);
    tm_title->text = localized(enum_name(family));
    // Each card starts unselected; open_tab later lights the selected one.
    SetOff();
}

void WeaponTypeCard::SetOn() {
    show_active_look(img_selector, true);
    tm_title->color = {.855f, .855f, .855f, 1.f};
}

void WeaponTypeCard::SetOff() {
    show_active_look(img_selector, false);
    tm_title->color = {.49f, .54f, .58f, 1.f};
}

void Qop_WeaponTopView::set_up() {
    const int stored = FileIO::GetInt(SEL_WEAPON_IDX, 0);
    // A stored index may not match the present tabs: with three tabs, 5 or -1 falls back to 0.
    // Later code indexes the vectors with this value unchecked, so it must stay valid.
    _user_select_idx = has_tab(stored) ? stored : 0;
    for (int i = 0; has_tab(i); ++i) {
        createCard(i);
        // at() throws when either vector is shorter than wk_kind_order, so a page set up with too
        // few entries fails here rather than on a later tap. Both init calls leave their part
        // hidden.
        ui_weapon.at(i)->init(wk_kind_order[i]);
        ui_kit.at(i)->init(wk_kind_order[i]);
    }
}

void Qop_WeaponTopView::createCard(int index) {
    const float x = right_aligned_x(index, wk_kind_order.size(), WIDTH);
    const Ref<WeaponTypeCard> card = make_part(card_template, pivot_wk_card, {x, 0.f, 0.f});
    card->object().set_name(compose("wp_type_card{0}", index));
    card->initCard(wk_kind_order[index], index, role_camera(EnvInfo::UI));
    // Cards are appended in index order, so a card's place in the vector equals its idx.
    _arr_wk_kind_card.push_back(card);
}

void Qop_WeaponTopView::open_tab() {
    _arr_wk_kind_card.at(_user_select_idx)->SetOn();
    ui_weapon[_user_select_idx]->openNow();
    ui_kit[_user_select_idx]->openNow();
}

void Qop_WeaponTopView::close_tab() {
    _arr_wk_kind_card.at(_user_select_idx)->SetOff();
    ui_weapon[_user_select_idx]->closeNow();
    ui_kit[_user_select_idx]->closeNow();
}

void Qop_WeaponTopView::closeNow(callbackClosed closed) {
    // The selection is saved before the base class takes over the closing and the callback.
    FileIO::SetInt(SEL_WEAPON_IDX, _user_select_idx);
    close_tab();
    Super::closeNow(std::move(closed));
}

bool Qop_WeaponTopView::ChangeSubPage(int index) {
    if (index == _user_select_idx || !has_tab(index)) return false;
    // close_tab works on the selected index, so it must run before the index changes; otherwise
    // the old tab would stay open.
    close_tab();
    _user_select_idx = index;
    open_tab();
    return true;
}

void Qop_WeaponTopView::runOpened() {
    // The chain stops at the first part that takes the input, so a touch used by the wealth bar, a
    // kit, a weapon or the back button never also switches the tab.
    if (run_wealth_bar() || ui_kit[_user_select_idx]->Run() || ui_weapon[_user_select_idx]->Run() || run_back()) return;
    const Ref<WeaponTypeCard> tab = first_released(_arr_wk_kind_card);
    if (tab && ChangeSubPage(tab->idx())) play_sound(SoundFx::KIND::Toolbox_open);
}

// Only the open tab's kits are brought up to date; the rows of other tabs refresh themselves in
// openNow.
void Qop_WeaponTopView::refreshAll() { ui_kit[_user_select_idx]->refreshAll(); }

Ref<Object> Qop_WeaponTopView::SearchButton(std::string_view name, int sub_page) {
    // Tab cards are searched first. After them come the kits of sub_page, which need not be the
    // selected tab; an index without a tab gives null.
    if (const Ref<Object> tab = find_button(_arr_wk_kind_card, name)) return tab;
    return has_tab(sub_page) ? ui_kit[sub_page]->SearchButton(name) : nullptr;
}

int Qop_WeaponTopView::getIndexSlot(VornWeapon::WK_KIND family) const {
    const auto found = std::ranges::find(wk_kind_order, family);
    return found == wk_kind_order.end() ? -1 : static_cast<int>(found - wk_kind_order.begin());
}

}  // namespace vorn
