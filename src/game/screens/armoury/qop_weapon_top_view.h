#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class QopBuyKit;
class QopBuyWeapon;
class UIImageSelector;

/// The tab of one weapon family.
class WeaponTypeCard : public JustBtn {
    COMPONENT(WeaponTypeCard, JustBtn)

    Ref<TextMesh> tm_title;
    Ref<UIImageSelector> img_selector;  // its models are measured in pixels
    FIELDS(tm_title, img_selector)

    int idx() const { return _idx; }
    void initCard(VornWeapon::WK_KIND family, int index, Ref<Camera> camera);
    void SetOn();
    void SetOff();

private:
    int _idx = 0;
};

/// The weapon shop: a tab for each family, with its weapons and its ammunition kits.
class Qop_WeaponTopView : public MenuPage {
    COMPONENT(Qop_WeaponTopView, MenuPage)

    static constexpr float WIDTH = 1.55f;
    static constexpr const char* SEL_WEAPON_IDX = "[SEL_WP_IDX]";

    Ref<Object> pivot_wk_card;
    Ref<WeaponTypeCard> card_template;
    // One entry to a tab in each of the three.
    std::vector<VornWeapon::WK_KIND> wk_kind_order;
    std::vector<Ref<QopBuyWeapon>> ui_weapon;
    std::vector<Ref<QopBuyKit>> ui_kit;
    FIELDS(pivot_wk_card, card_template, wk_kind_order, ui_weapon, ui_kit)

    TYPE view_type() const override { return TYPE::WEAPON_TOP; }
    void closeNow(callbackClosed closed) override;
    Ref<Object> SearchButton(std::string_view name, int sub_page) override;
    /// False for the selected tab, and for one that does not exist.
    bool ChangeSubPage(int index) override;

    int selected_tab() const { return _user_select_idx; }
    void refreshAll();
    /// -1 for a family without a tab.
    int getIndexSlot(VornWeapon::WK_KIND family) const;

private:
    void set_up() override;
    void refresh_on_open() override { open_tab(); }
    void run_opening() override { _act = ACT::OPENED; }
    void runOpened() override;

    bool has_tab(int index) const { return index >= 0 && index < std::ssize(wk_kind_order); }
    void createCard(int index);
    void open_tab();
    void close_tab();

    std::vector<Ref<WeaponTypeCard>> _arr_wk_kind_card;
    int _user_select_idx = 0;
};

}  // namespace vorn
