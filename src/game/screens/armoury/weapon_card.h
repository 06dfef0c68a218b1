#pragma once

#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class QopSkillRect;
class StarMaker;
class UIImageSelector;
class VornThumb;
class VornWeapon;

/// A weapon on sale: equipped, owned, ready to be unlocked, or waiting for a skill level.
class WeaponCard : public JustBtn {
    COMPONENT(WeaponCard, JustBtn)

    ENUM(State, Unknown, Equiped, NotEquipped_butInven, Unselected, HaveItem_Locked, EnableToOpenButNoItem,
         NoItem_Locked);
    ENUM(InputResult, None, Clicked_Card, Clicked_Upgrade);

    Ref<TextMesh> name_text;
    Ref<UIImageSelector> img_selector;  // its locked model is measured in pixels
    Ref<Object> template_lock, template_lock_level;
    Ref<Object> template_unlock, template_unlock_kr;
    Ref<Object> pivot_gs;
    Ref<QopSkillRect> skill_rect_template;
    Ref<StarMaker> star_maker;  // optional
    Ref<JustBtn> upgrade_btn_template, upgrade_btn_template_kr;
    FIELDS(name_text, img_selector, template_lock, template_lock_level, template_unlock, template_unlock_kr, pivot_gs,
           skill_rect_template, star_maker, upgrade_btn_template, upgrade_btn_template_kr)

    Ref<VornWeapon> weapon_item() const { return _weapon_item; }
    State cur_state() const { return _state; }

    /// Without a weapon the card is blank.
    void initCard(Ref<Camera> camera, int layer, Ref<VornWeapon> weapon = {});
    void refreshNow();
    InputResult CheckInput(const Ray& ray);
    /// By level, then by family.
    virtual int CompareTo(Ref<WeaponCard> other) const;

private:
    State judge_state() const;
    bool is_in_inventory() const { return _state == State::Equiped || _state == State::NotEquipped_butInven; }
    bool is_locked() const;
    void show_state();
    void show_mark(Ref<Object> mark_template, Vec3 position);
    void show_lock(Ref<Object> lock_template, Vec3 position);
    void refresh_upgrade_button();
    void refresh_rank();

    Ref<VornWeapon> _weapon_item;
    State _state = State::Unknown;
    Ref<VornThumb> _thumb;
    Ref<QopSkillRect> _gs_skill_inst;
    Ref<Object> _mark;  // the lock or key of a locked state
    Ref<JustBtn> _upgrade_btn;
};

}  // namespace vorn
