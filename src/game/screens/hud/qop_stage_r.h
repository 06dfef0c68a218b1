#pragma once

#include "game/prelude.h"
#include "game/screens/common/sliding_panel.h"

namespace vorn {

class ChangeWeaponCard;
class EquippedCard;
class JustBtn;
class ProgBar;
class TimerBar;
class VornWeapon;

/// The weapon corner of the head-up display: ammunition cards, magazine, reload and the change-weapon card.
class QopStageR : public SlidingPanel {
    COMPONENT(QopStageR, SlidingPanel)

    // Raised by the game, cleared by the next `refresh`.
    static inline bool Refresh_Weapon = false;
    static inline bool Refresh_Bullet = false;
    static inline bool Refresh_Magazine = false;
    /// The panel's scale at the reference screen ratio.
    static constexpr float STANDARD_button_scale = 1.f;

    Ref<ProgBar> magazin_prgbar;
    Ref<EquippedCard> equipped_card;
    Ref<JustBtn> reload_button;
    Ref<TimerBar> reload_bar;
    Ref<TimerBar> reload_bar2;
    Ref<ChangeWeaponCard> change_weapon_card;
    FIELDS(magazin_prgbar, equipped_card, reload_button, reload_bar, reload_bar2, change_weapon_card)

    void init(Ref<Camera> camera);
    void openNow();
    /// Forgets the fingers that were on its buttons.
    void resetAll();
    void ShowMagazine(bool shown);
    void ShowReloadTime(float seconds);
    void refresh(Ref<VornWeapon> weapon);

private:
    void hide_reload_bars();
    void autoDefaultBtnScale();
};

}  // namespace vorn
