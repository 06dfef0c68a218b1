#pragma once

#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class UIImageSelector;
class VornBullet;
class VornThumb;
class VornWeapon;

/// One kind of ammunition with the rounds held.
class BulletCard : public JustBtn {
    COMPONENT(BulletCard, JustBtn)

    int DIGIT_MAX = 4;
    Ref<TextMesh> tm_num;
    Ref<UIImageSelector> img_selector;
    Ref<Object> self_check_icon;  // where the row's check mark sits on this card
    FIELDS(DIGIT_MAX, tm_num, img_selector, self_check_icon)

    Ref<Object> pivot_check_icon;  // the row's one check mark

    Ref<VornBullet> bullet_item() const { return _bullet_item; }
    void initCard(Ref<Camera> camera, int layer);
    void Set(Ref<VornBullet> bullet);
    void refreshNow();

private:
    Ref<VornBullet> _bullet_item;
    Ref<VornThumb> _thumb;
    Ref<NormalPlane> _infinite_np;
};

/// The row of ammunition that a weapon fires. It grows to the left, and its cards are kept from weapon to weapon.
class SelectBulletCard : public Component {
    COMPONENT(SelectBulletCard, Component)

    static constexpr float card_spacing = .72f;

    Ref<Object> pivot_check_icon;
    Ref<Object> pivot_bullets;
    Ref<BulletCard> bullet_card_template;
    FIELDS(pivot_check_icon, pivot_bullets, bullet_card_template)

    int active_count = 0;

    void init();
    void refreshBulletCards(Ref<VornWeapon> weapon);
    /// The card pressed in this frame. `finger` tells which finger is on a card, also in later frames; else -1.
    Ref<BulletCard> IsAnyBulletCardClicked(int& finger);
    void ResetFingerUID_all();

private:
    void lay_out_cards();

    std::vector<Ref<BulletCard>> _bullet_card_list;
    Ref<VornWeapon> _weapon_info;
};

}  // namespace vorn
