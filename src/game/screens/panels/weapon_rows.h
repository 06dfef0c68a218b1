#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"
#include "game/screens/common/sliding_panel.h"

namespace vorn {

class InvenCard;

/// One card for each weapon family, on which the player equips an owned weapon.
class WeaponRow : public SlidingPanel {
    COMPONENT(WeaponRow, SlidingPanel)

    static constexpr float WIDTH = 1.f;

    Ref<InvenCard> card_template;
    std::vector<VornWeapon::WK_KIND> wk_kind_order;
    FIELDS(card_template, wk_kind_order)

    /// Makes the slots; false when they are already there.
    bool init();
    Ref<Object> SearchButton(std::string_view name) const;

protected:
    virtual std::string card_name(int number) const = 0;
    virtual void lay_out() = 0;

    Ref<InvenCard> add_card(VornWeapon::WK_KIND family, int number);
    void blink_warnings();
    /// False, with a warning to the player, for an empty slot.
    bool check_has_weapon(Ref<InvenCard> card) const;
    /// After the hub has taken the card's weapon.
    void mark_equipped(Ref<InvenCard> card, float warning_icon_scale);

    std::vector<Ref<InvenCard>> _list_card;
    Ref<InvenCard> _equipped_card;

private:
    bool _init_flag = false;
};

/// The lobby's row. It grows to the right.
class Qopinven : public WeaponRow {
    COMPONENT(Qopinven, WeaponRow)

    void openNow();
    void refreshAll();
    /// Whether a card was tapped.
    bool Run();

private:
    std::string card_name(int number) const override;
    void lay_out() override;
    void thisCardClicked(Ref<InvenCard> card);
};

/// The row inside a stage. It grows to the left, and gains a card for each family found in the field.
class QopInvenStage : public WeaponRow {
    COMPONENT(QopInvenStage, WeaponRow)

    ENUM(ClickState, None, Clicked, Clicked_but_Stay);

    void openNow();
    ClickState Run();
    /// Whether it has slid far enough in to be used.
    bool has_arrived() const;

private:
    std::string card_name(int number) const override;
    void lay_out() override;
    void refresh_cards();
    Ref<InvenCard> find_card(VornWeapon::WK_KIND family) const;
    ClickState press(Ref<InvenCard> card);
};

}  // namespace vorn
