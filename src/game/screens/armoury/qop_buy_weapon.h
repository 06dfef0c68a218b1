#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"

namespace vorn {

class GridScrollView;
class JustBtn;
class ScissorScrollSetting;
class WeaponCard;

/// The scrolling list of one family's weapons, in which they are unlocked, upgraded and equipped.
class QopBuyWeapon : public Component {
    COMPONENT(QopBuyWeapon, Component)

    Ref<WeaponCard> card_template;
    Ref<GridScrollView> scroll_view;
    Ref<ScissorScrollSetting> scissor_setting;
    Ref<JustBtn> left_scroll_btn, right_scroll_btn;  // only hints that the list scrolls
    FIELDS(card_template, scroll_view, scissor_setting, left_scroll_btn, right_scroll_btn)

    /// False when it is already set up.
    bool init(VornWeapon::WK_KIND family);
    /// Of every family when none is given.
    void addWeaponsByLevel(std::optional<VornWeapon::WK_KIND> family = {});
    void openNow();
    void refreshAll();
    void closeNow();
    /// Whether a card was tapped.
    bool Run();

private:
    void tap(Ref<WeaponCard> card);
    bool equip(Ref<VornWeapon> weapon);
    void explain_lock(Ref<VornWeapon> weapon, const std::string& format);
    void ask_to_unlock(Ref<VornWeapon> weapon);
    void unlock(Ref<VornWeapon> weapon);
    void ask_to_upgrade(Ref<VornWeapon> weapon);
    void upgrade(Ref<VornWeapon> weapon);

    std::vector<Ref<WeaponCard>> _card_list;
    bool _init_flag = false;
};

}  // namespace vorn
