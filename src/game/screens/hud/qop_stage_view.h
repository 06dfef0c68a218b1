#pragma once

#include "game/prelude.h"
#include "game/screens/common/screen_page.h"
#include "game/screens/hud/label_pool.h"

namespace vorn {

class DamageEffect;
class DamageEffectEx;
class NoticeLine;
class ProgBar;
class QopStageR;
class QopStageTop;
class QopmyBuffStage;
class ScreenProjections;
class VornBullet;
class VornNewPad;
class WarningScreen;

/// The head-up display. The game is paused whenever this page is not the open one.
class Qop_StageView : public ScreenPage {
    COMPONENT(Qop_StageView, ScreenPage)

    static constexpr float EFF_2D_GAME_UI_Z = -1.f;  // of every marker over the world
    static constexpr float GOT_EFF_Y_GAP = .38f;
    static constexpr std::size_t GOT_EFF_MAX = 5;

    /// Set by a picked-up costume; the next opened frame switches to the costume page.
    static inline bool Show_Costume_Page = false;

    Ref<QopStageTop> top_ui;
    Ref<QopStageR> ui_stage_right;
    Ref<VornNewPad> left_pad;
    Ref<VornNewPad> right_pad;
    int miss_num = 5;
    Ref<DamageEffect> miss_effect_template;
    int hurt_num = 5;
    Ref<DamageEffect> hurt_effect_template;
    int dammage_num = 5;
    Ref<DamageEffect> damage_effect_template;
    Ref<DamageEffectEx> got_effect_template;
    Ref<ProgBar> enemy_bar;        // of the building, turret or box hurt last
    Ref<ProgBar> named_enemy_bar;  // of the enemy hurt last
    Ref<QopmyBuffStage> ui_my_buff;
    Ref<WarningScreen> hurt_screen;
    FIELDS(top_ui, ui_stage_right, left_pad, right_pad, miss_num, miss_effect_template, hurt_num, hurt_effect_template,
           dammage_num, damage_effect_template, got_effect_template, enemy_bar, named_enemy_bar, ui_my_buff,
           hurt_screen)

    TYPE view_type() const override { return TYPE::STAGE; }
    void runBackKey() override;
    void closeNow(callbackClosed closed) override;
    Ref<Object> SearchButton(std::string_view name, int sub_page) override;
    void BlockAllButtons() override;
    void RevertOtherButtons() override;

    void BlockOtherButtonsWithoutPads();
    void SetLeftPadEnable() { _left_pad_enable = true; }
    void SetRightPadEnable() { _right_pad_enable = true; }
    /// A lesson keeps the player from walking or from shooting.
    bool holds_a_stick() const { return !_left_pad_enable || !_right_pad_enable; }
    float horizon_tab_pad() const { return _horizon_tab_pad; }
    float vertical_tab_pad() const { return _vertical_tab_pad; }
    void autoDefaultPadTab();
    void ui_inven_closed();

    // Amounts are as the player sees them.
    void ShowDamageEffect(Vec3 world_position, int damage, bool is_critical);
    void ShowHurtEffect(Vec3 world_position, int damage, bool is_critical);
    void ShowHurtEffect(Vec3 world_position, const std::string& text, bool is_critical);
    void ShowMissEffect(Vec3 world_position, const std::string& text, bool is_critical);
    void ShowGotEffect(const std::string& sprite, float sprite_scale, Vec3 world_position, const std::string& text);

    // Hit points are the model's.
    void ShowEnemyHPbar(Ref<Object> owner, float hp, float max_hp);
    void ShowNamedEnemyHPbar(Ref<Object> owner, float hp, float max_hp);
    void Check_n_Hide_EnemyHPbar(Ref<Object> owner);
    void Check_n_Hide_NamedEnemyHPbar(Ref<Object> owner);

    /// The place nearest to `seen`, a rectangle of the screen in pixels, where a line of the world stands whole within
    /// the screen and clear of the panels, the sticks, the lesson's line and `also`; `seen` brought within the screen
    /// where no place is clear.
    Rect clear_place(const Rect& seen, std::span<const Rect> also, Ref<Object> leave_out = nullptr) const;

private:
    /// Whom a hit-point bar follows.
    struct BarTarget {
        Ref<Object> owner;
        float hp = 0.f;
        float max_hp = 0.f;

        /// Over its owner, but never above `ceiling`, the foot of the top panel, nor over `weapon_bar`.
        void place(Ref<ProgBar> bar, float ceiling, Ref<Object> weapon_bar) const;
        void release(Ref<Object> gone, Ref<ProgBar> bar);
    };

    /// The lowest point of the hero's own bar and of the row of buffs below it, which no bar of the world may cover.
    float top_panel_floor() const;
    /// Where the panels, the sticks and the lesson's lines are shown, in pixels, but for `leave_out`.
    std::vector<Rect> panel_rects(ScreenProjections& projections, Ref<Object> leave_out = nullptr) const;
    /// Places the companions' called-out lines, then moves the numbers and messages of the world off the notices, the
    /// foes' bars, the panels, the sticks, those lines and each other.
    void keep_labels_clear() const;
    void keep_lesson_line_under_weapon_bar();
    void keep_lesson_line_between_sticks() const;
    void keep_lesson_line_off_its_target();
    void keep_notices_over_the_pointer();
    /// The parent of the numbers and messages of the world, sized to the window.
    Ref<Object> labels_pivot();

    void on_late_update() override;
    void set_up() override;
    void refresh_on_open() override;
    void run_opening() override;
    void runOpened() override;

    /// The finger that holds a button, or -1.
    int run_buttons();
    void select_bullet(Ref<VornBullet> bullet);
    void enable_pads(bool enabled);

    Ref<DamageEffectEx> take_got_message();
    void move_clear_of_other_messages(Ref<DamageEffectEx> message);
    void retire_got_message(Ref<DamageEffectEx> message);

    float _horizon_tab_pad = 3.f;
    float _vertical_tab_pad = 3.f;
    Ref<NoticeLine> _lesson_line;  // and where it was put, from which it is let down under the weapon bar
    Vec3 _lesson_line_home;
    std::optional<Vec3> _top_lesson_line_home;  // of the line under the top panel
    std::optional<Vec3> _notices_home;          // of the notices over the hero
    bool _right_pad_enable = true;
    bool _left_pad_enable = true;
    LabelPool _miss_effect_inst;
    LabelPool _damage_effect;
    LabelPool _attacked_effect;
    std::vector<Ref<DamageEffectEx>> _got_msg_list;  // newest first
    std::vector<Ref<DamageEffectEx>> _got_msg_inactive_list;
    BarTarget _enemy;
    BarTarget _named_enemy;
    Ref<Object> _labels_pivot;
};

}  // namespace vorn
