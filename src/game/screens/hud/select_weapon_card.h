/*
 * Declares a clickable weapon card that remembers its weapon and the state last drawn. Callers set
 * it up with initCard, feed it through refreshNow, and can then read cur_state or ask which bullet
 * card was clicked.
 */
#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class BlinkEx;
class BulletCard;
class NormalPlane;
class UIImageSelector;
class VornThumb;

/// A weapon card with an ammunition row of its own.
class SelectWeaponCard : public JustBtn {
    COMPONENT(SelectWeaponCard, JustBtn)

    ENUM(State, Unknown, Equiped, Unselected, EnableToOpenButNoItem, HaveItem_Locked, NoItem_Locked);

    // Handed on to every bullet card this card creates.
    Ref<Object> pivot_check_icon;
    Ref<TextMesh> name_text;
    Ref<UIImageSelector> img_selector;
    std::array<Ref<Object>, 2> template_etc_bg;  // locked, and ready to be unlocked
    Ref<Object> pivot_icon;
    Ref<BlinkEx> warning_icon;
    Ref<Object> pivot_bullets;
    Ref<BulletCard> bullet_card_template;
    FIELDS(pivot_check_icon, name_text, img_selector, template_etc_bg, pivot_icon, warning_icon, pivot_bullets,
           bullet_card_template)

    State cur_state() const { return _state; }
    void initCard(Ref<Camera> camera, int layer, VornWeapon::WK_KIND family);
    void refreshNow(Ref<VornWeapon> weapon);
    Ref<BulletCard> IsAnyBulletCardClicked() const;
    void Run();

private:
    State judge_state() const;
    void show_state(State state);
    void refresh_bullet_row();

    Ref<VornWeapon> _weapon_item;
    // The look now on screen; refreshNow compares against it to avoid needless rebuilding.
    State _state = State::Unknown;
    // Entry i was made for bullet i of the weapon's list, so order matters.
    std::vector<Ref<BulletCard>> _bullet_card_list;
    // Backdrop made from template_etc_bg for the locked and not-owned states.
    Ref<Object> _bg_inst;
    Ref<VornThumb> _thumb;
    Ref<NormalPlane> _default_icon;
};

}  // namespace vorn
