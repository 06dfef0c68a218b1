#pragma once

#include "game/prelude.h"

namespace vorn {

class CardNumPad;
class JustBtn;
class NoticeLine;
class ProgBar;
class PunchEffect;

/// The top of the head-up display: hit points, mission timer and arrow, counters, key and lesson line. The game writes
/// its statics at any time; the panel picks them up in its next frame.
class QopStageTop : public Component {
    COMPONENT(QopStageTop, Component)

    static inline bool Refresh_HP = false;

    Ref<Object> pivot_tutorial;
    Ref<NoticeLine> template_tutorial_line;
    Ref<PunchEffect> punch_eff_key;  // optional
    Ref<ProgBar> hp_bar;
    Ref<TextMesh> tm_mission_time;
    Ref<Object> mission_time_frame;  // optional: shown only in a mission with a time limit
    Ref<Object> pivot_mission_arrow;
    Ref<Object> mission_arrow_template;
    Ref<Object> top_anchor;
    Ref<Object> pivot_scaling;
    Ref<CardNumPad> card_num_pad_template;
    Ref<Object> pivot_enemy_remain;  // optional
    Ref<TextMesh> tm_enemy_num;
    Ref<Object> pivot_gen_bd_remain;  // optional
    Ref<TextMesh> tm_genBD_num;
    Ref<JustBtn> pause_btn;
    FIELDS(pivot_tutorial, template_tutorial_line, punch_eff_key, hp_bar, tm_mission_time, mission_time_frame,
           pivot_mission_arrow, mission_arrow_template, top_anchor, pivot_scaling, card_num_pad_template,
           pivot_enemy_remain, tm_enemy_num, pivot_gen_bd_remain, tm_genBD_num, pause_btn)

    static void SetMissionTime(float remaining_seconds);
    static void RefreshMissionArrow(Ref<Object> target);
    static void DestoryMissionArrow(Ref<Object> target);
    /// Generator buildings still standing.
    static int gen_bd_num() { return _gen_bd_num; }
    static void ResetGenBDRemain();
    static void CountGenBDRemainNum(int delta);
    static void showShortFloating(const std::string& text);
    static void deleteShortFloating(const std::string& text);

    void init(Ref<Camera> camera);
    void openNow();
    void Run();

    void refreshEnemyRemainNum(int count);
    void DestroyRemainEnemy();
    void DestroyRemainBD();
    void refreshHasKeys();
    // Where notice lines fly to, for the pop camera.
    Vec3 GetEnemyRemainPos() const { return _enemy_pos_in_pop_cam; }
    std::optional<Vec3> GetHasKeyPos() const;

    /// The key-card pad of a collect mission, which the six operations after it need.
    void CreateNumPad();
    Vec3 GetTargetBluePos() const { return _blue_world_pos; }
    Vec3 GetTargetRedPos() const { return _red_world_pos; }
    Vec3 GetLastBluePos() const { return _last_blue_pos; }
    Vec3 GetLastRedPos() const { return _last_red_pos; }
    void refreshCardRed(int count);
    void refreshCardBlue(int count);

private:
    void repositionRemain();
    void openTutorial();
    void refresh_hp();
    void refresh_timer();
    void notice10Sec();
    void runMissionArrow();

    static inline int _mission_remain_tick = -1;  // whole seconds; -1 without a time limit
    static inline bool _refresh_remain_genBD = false;
    static inline int _gen_bd_num = 0;
    static inline Ref<Object> _mission_arrow;
    static inline bool _refresh_mission_arrow = false;
    static inline Ref<Object> _target_mission_obj;

    bool _just_once_reposition_remain = true;
    int _old_mission_sec = -1;
    Vec3 _enemy_pos_in_pop_cam;
    Ref<CardNumPad> _inst_card_num_pad;
    Vec3 _red_world_pos, _blue_world_pos, _last_blue_pos, _last_red_pos;
};

}  // namespace vorn
