#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class BlinkEx;
class NormalPlane;
class UIImageSelector;
class VornBullet;
class VornThumb;

/// A weapon with the state of its ammunition; without a weapon, an empty slot.
class InvenCardStage : public JustBtn {
    COMPONENT(InvenCardStage, JustBtn)

    Ref<TextMesh> tm_bullet_num;  // optional
    Ref<BlinkEx> warning_icon;    // blinks when there is nothing to fire
    Ref<UIImageSelector> img_selector;
    FIELDS(tm_bullet_num, warning_icon, img_selector)

    Ref<VornWeapon> weapon_item() const { return _weapon_item; }
    /// By weapon family, with an empty card last.
    virtual int CompareTo(Ref<InvenCardStage> other) const;
    virtual void initCard(VornWeapon::WK_KIND family, Ref<Camera> camera);
    void refreshNowInStage(Ref<VornWeapon> weapon);
    /// The rounds of the last kind of ammunition that has any.
    void refreshJustBulletNumber();
    void refreshJustBulletUserSelect(VornItem::KIND bullet_kind);
    bool IsWarning() const;
    void Run();
    void showInfiniteIcon();
    void hideInfiniteIcon();

protected:
    virtual void show_weapon(Ref<VornWeapon> weapon, float height);

private:
    /// A bullet without rounds, or none, reads "0" and warns.
    void show_rounds(Ref<VornBullet> bullet);
    void show_count(const std::string& count, bool warning);

    Ref<VornWeapon> _weapon_item;
    Ref<NormalPlane> _infinite_np;
    Ref<VornThumb> _thumb;
};

/// The card of the weapon rows: it also marks the equipped weapon, and shows its family's outline while empty.
class InvenCard : public InvenCardStage {
    COMPONENT(InvenCard, InvenCardStage)

    /// Answers 1 both ways when a card is empty, so it is no ordering for std::sort.
    int CompareTo(Ref<InvenCardStage> other) const override;
    void initCard(VornWeapon::WK_KIND family, Ref<Camera> camera) override;
    /// For the lobby, which counts the ammunition that the player chose last.
    void refreshNow(Ref<VornWeapon> weapon);
    void refreshJustBackground();
    bool is_equipped() const;

private:
    void show_weapon(Ref<VornWeapon> weapon, float height) override;

    Ref<NormalPlane> _default_icon;
};

}  // namespace vorn
