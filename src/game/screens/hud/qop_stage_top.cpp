/*
 * Shows the mission's state along the top of the screen. The setters for the time, the arrow's
 * target and the building count just store values or raise flags, and `Run` redraws the parts
 * whose value or flag has changed. The enemy count comes another way: `init` hands
 * `refreshEnemyRemainNum` to the `AiManager` as a callback. Much of the state is static and so
 * outlasts a panel: `init` resets the time, but leaves the building count and the arrow's target
 * as they are.
 */
#include "game/screens/hud/qop_stage_top.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/ai/ai_manager.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/effects/labels/punch_effect.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/tutorial_line.h"
#include "game/screens/hud/card_num_pad.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

constexpr float STANDARD_top_scale = 1.25f;
constexpr int warning_second = 10;

TutorialLine tutorial_line;

}  // namespace

REGISTER_COMPONENT(QopStageTop)

void QopStageTop::SetMissionTime(float remaining_seconds) { _mission_remain_tick = floor_to_int(remaining_seconds); }

// `Run` lowers the flag as it turns the arrow, so each call here buys one turn. To follow
// something that moves, the call has to be repeated.
void QopStageTop::RefreshMissionArrow(Ref<Object> target) {
    _refresh_mission_arrow = true;
    _target_mission_obj = target;
}

// Only the current target can take the arrow away: once B has replaced A, a late call for A
// changes nothing. A flag still raised has no effect afterwards, since `runMissionArrow` returns
// on a null target.
void QopStageTop::DestoryMissionArrow(Ref<Object> target) {
    if (target != _target_mission_obj) return;
    _target_mission_obj = nullptr;
    discard(_mission_arrow);
}

// Lowering the flag keeps the next `Run` from writing a 0 into the label, which stays as it is
// until something is counted.
void QopStageTop::ResetGenBDRemain() {
    _gen_bd_num = 0;
    _refresh_remain_genBD = false;
}

// With 2 buildings counted, a delta of -1 leaves 1. Several calls before the next `Run` add up and
// cost one redraw.
void QopStageTop::CountGenBDRemainNum(int delta) {
    _gen_bd_num += delta;
    _refresh_remain_genBD = true;
}

void QopStageTop::showShortFloating(const std::string& text) { tutorial_line.show(text); }

void QopStageTop::deleteShortFloating(const std::string& text) { tutorial_line.withdraw(text); }

void QopStageTop::init(Ref<Camera> camera) {
    pause_btn->init(camera);
    Refresh_HP = true;
    // The time is static, so a former mission's seconds would otherwise carry over. On a new panel
    // `_old_mission_sec` is -1 as well, so `Run` leaves the timer alone, and its frame hidden,
    // until `SetMissionTime` gives a time.
    _mission_remain_tick = -1;
    for (const Ref<TextMesh> label : {tm_mission_time, tm_enemy_num, tm_genBD_num}) {
        if (label) label->text.clear();
    }
    if (mission_time_frame) mission_time_frame->set_active(false);
    AiManager::Instance()->callback_changed_chOpponent_RemainNum = {this, &QopStageTop::refreshEnemyRemainNum};
    tutorial_line.reset();
    if (punch_eff_key) punch_eff_key->init();
    scale_to_screen(pivot_scaling, STANDARD_top_scale);
    object().set_active(true);
}

void QopStageTop::openNow() {
    // The flag belongs to the panel, so the counters are laid out at its first opening alone. The
    // buildings must have been counted by then, as that count decides the layout.
    if (std::exchange(_just_once_reposition_remain, false)) repositionRemain();
    openTutorial();
}

// The enemy counter stands alone in the middle, or makes room for the building counter.
void QopStageTop::repositionRemain() {
    constexpr float row_y = -.678f;
    const bool has_buildings = _gen_bd_num > 0;
    if (pivot_gen_bd_remain) {
        pivot_gen_bd_remain->set_active(has_buildings);
        pivot_gen_bd_remain->set_local_position({-.7f, row_y, 0.f});
    }
    // With 3 buildings this counter goes to x .5, beside the other at -.7; with none it goes to
    // -.122.
    if (pivot_enemy_remain) {
        pivot_enemy_remain->set_local_position({has_buildings ? .5f : -.122f, row_y, 0.f});
        refreshEnemyRemainNum(AiManager::Instance()->remain_ch_opponent());
        // Taken after the counter has moved, and not renewed later: `GetEnemyRemainPos` returns
        // this stored point.
        _enemy_pos_in_pop_cam = ui_to_pop(pivot_enemy_remain->position());
    }
}

void QopStageTop::openTutorial() { tutorial_line.refresh(template_tutorial_line, pivot_tutorial); }

void QopStageTop::Run() {
    if (std::exchange(Refresh_HP, false)) refresh_hp();
    // Times are compared in whole seconds: 59.8 and 59.1 both floor to 59, so the text is
    // rewritten when the second changes, not at each frame.
    if (_mission_remain_tick != _old_mission_sec) refresh_timer();
    if (std::exchange(_refresh_mission_arrow, false)) runMissionArrow();
    // The exchange stands before the test of the label, so the flag is lowered even where the
    // panel has no such label.
    if (std::exchange(_refresh_remain_genBD, false) && tm_genBD_num) tm_genBD_num->text = std::to_string(_gen_bd_num);
    if (tutorial_line.needs_refresh()) openTutorial();
    if (_inst_card_num_pad) _inst_card_num_pad->run();
}

void QopStageTop::refresh_hp() {
    hp_bar->max_num = QvDef::ConvertVisualHP(DontDestroyRes::Skill_HP->GetSpecFinalValue());
    hp_bar->SetNum(QvDef::ConvertVisualHP(hub()->player_inst->stats->hp().getCurFLT()));
}

void QopStageTop::refresh_timer() {
    _old_mission_sec = _mission_remain_tick;
    // 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, shown as "01 : 15".
    tm_mission_time->text = compose("{0:00} : {1:00}", _old_mission_sec / 60, _old_mission_sec % 60);
    if (mission_time_frame) mission_time_frame->set_active(true);
    // Reached only when the second has changed, so a count from 11 to 10 gives one notice, and 9
    // gives none.
    if (_old_mission_sec == warning_second) notice10Sec();
}

void QopStageTop::notice10Sec() {
    play_sound(SoundFx::KIND::Disapper_buff);
    const std::string title = compose(localized("TIME_LEFT"), QvDef::ConverToStringTime(warning_second));
    pop_manager()->ShowNoticeTimeLeft(QvDef::timer_icon, .008f, title, ui_to_pop(tm_mission_time->object().position()));
}

void QopStageTop::runMissionArrow() {
    if (!_target_mission_obj) return;
    if (!_mission_arrow) _mission_arrow = make_part(mission_arrow_template, pivot_mission_arrow);
    // The point looked at lies one unit deeper than the arrow, so there is a direction to look in
    // even when the target is drawn right on the arrow.
    _mission_arrow->look_at(world_to_ui(_target_mission_obj->position(), _mission_arrow->position().z + 1.f));
}

void QopStageTop::refreshEnemyRemainNum(int count) {
    if (tm_enemy_num) tm_enemy_num->text = std::to_string(count);
}

void QopStageTop::DestroyRemainEnemy() { discard(pivot_enemy_remain); }

void QopStageTop::DestroyRemainBD() { discard(pivot_gen_bd_remain); }

// Converted at each call, unlike the stored place of the enemy counter, so it follows the key's
// mark if that moves.
std::optional<Vec3> QopStageTop::GetHasKeyPos() const {
    if (!punch_eff_key) return std::nullopt;
    return ui_to_pop(punch_eff_key->object().position());
}

// Asks the runner whether the key is held instead of being told, so the same call serves for
// gaining and for losing it.
void QopStageTop::refreshHasKeys() {
    if (!punch_eff_key) return;
    if (VornRunner::Instance()->searchHasItem(VornItem::KIND::CLEAR_KEY)) {
        punch_eff_key->startNow();
    } else {
        punch_eff_key->resetAll();
    }
}

void QopStageTop::CreateNumPad() {
    const Ref<CardNumPad> pad = _inst_card_num_pad = make_part(card_num_pad_template, top_anchor, {0.f, -1.05f, 0.f});
    pad->object().set_local_scale(2.f);
    pad->init();
    // Read after the scaling, which moves the pad's children: one that lay .5 from its origin lies
    // 1 away at scale 2. The four points are stored once and do not follow the pad afterwards.
    _blue_world_pos = pad->pivot_blue->position();
    _red_world_pos = pad->pivot_red->position();
    _last_blue_pos = pad->tm_blue->object().position();
    _last_red_pos = pad->tm_red->object().position();
}

void QopStageTop::refreshCardRed(int count) { _inst_card_num_pad->refreshCardRed(count); }

void QopStageTop::refreshCardBlue(int count) { _inst_card_num_pad->refreshCardBlue(count); }

}  // namespace vorn
