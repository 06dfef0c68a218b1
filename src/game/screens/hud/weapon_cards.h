#pragma once

#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class SelectBulletCard;
class VornBullet;
class VornThumb;
class VornWeapon;

/// Carries the ammunition row of the equipped weapon. It takes no taps itself.
class EquippedCard : public JustBtn {
    COMPONENT(EquippedCard, JustBtn)

    int DIGIT_MAX = 4;
    Ref<TextMesh> tm_bullet_num;
    Ref<SelectBulletCard> select_bullet_ui;
    Ref<Object> pivot_icon;
    FIELDS(DIGIT_MAX, tm_bullet_num, select_bullet_ui, pivot_icon)

    Ref<VornWeapon> weapon_item() const { return _weapon_item; }
    void initCard();
    void refreshWeaponNow(Ref<VornWeapon> weapon) { _weapon_item = weapon; }
    void refreshBulletNow();
    /// Shows one kind of ammunition on the card itself.
    void refreshBulletNow(Ref<VornBullet> bullet);

private:
    Ref<VornThumb> _bullet_thumb;
    Ref<VornWeapon> _weapon_item;
    Ref<NormalPlane> _infinite_np;
};

/// Shows the equipped weapon and leads to the weapon page.
class ChangeWeaponCard : public JustBtn {
    COMPONENT(ChangeWeaponCard, JustBtn)

    Ref<VornWeapon> weapon_item() const { return _weapon_item; }
    void initCard(Ref<Camera> camera) { init(camera); }
    void refreshNow(Ref<VornWeapon> weapon);

private:
    Ref<VornWeapon> _weapon_item;
    Ref<VornThumb> _thumb;
};

}  // namespace vorn
