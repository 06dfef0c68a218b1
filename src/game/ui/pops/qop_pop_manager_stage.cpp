/*
 * Adds to the pop manager the notice lines that fly to the stage's top display, and the hinter
 * used by lessons. Each of these lines carries a callback that refreshes the display when the line
 * ends, so the display is brought up to date then and not when the line appears.
 */
#include "game/ai/ai_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/tutorials/hinter.h"
#include "game/stage/tutorials/tutorial_step.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

// What the pop manager does for the stage's display and for the lessons.

REGISTER_COMPONENT(Qop_PopManager)

Ref<Qop_StageView> Qop_PopManager::stage_view() {
    // Looked up on first use and kept; an empty result is looked up again next time.
    if (!_stage_view) _stage_view = VornUI::Instance()->SearchPage(VornView::TYPE::STAGE).as<Qop_StageView>();
    return _stage_view;
}

bool Qop_PopManager::ShowNoticeLineEnemyGen(std::string_view sprite_name, float sprite_scale, std::string_view title) {
    const Ref<QopStageTop> display = stage_view()->top_ui;
    // The number is read when the line ends, so changes during its flight are included.
    const auto count_enemies = [display] {
        display->refreshEnemyRemainNum(AiManager::Instance()->remain_ch_opponent());
    };
    show_icon_line(create_flying_line(display->GetEnemyRemainPos()), sprite_name, sprite_scale, title,
                   {display, count_enemies});
    return true;
}

bool Qop_PopManager::ShowNoticeLineClearKey(std::string_view sprite_name, float sprite_scale, std::string_view title) {
    const Ref<QopStageTop> display = stage_view()->top_ui;
    const auto key_icon = display->GetHasKeyPos();
    // Must return before create_flying_line, since a line taken from the pool and not shown would
    // not get back to it.
    if (!key_icon) return false;
    show_icon_line(create_flying_line(*key_icon), sprite_name, sprite_scale, title,
                   {display, &QopStageTop::refreshHasKeys});
    return true;
}

Ref<Hinter> Qop_PopManager::ShowHinter(const TutorialStep& step) {
    const bool needs_hinter = step.show_hand || step.show_rect || step.notice_line_template;
    if (needs_hinter && !_hinter_inst) _hinter_inst = copy_under(hinter_template, object());
    // An existing hinter also gets the steps that need none, so that it does not stay on the
    // previous step.
    if (_hinter_inst) _hinter_inst->Show(step);
    return _hinter_inst;
}

void Qop_PopManager::HideHole_CurrentHinter() {
    if (_hinter_inst) _hinter_inst->HideHole();
}

void Qop_PopManager::DestroyHinter() { discard(_hinter_inst); }

}  // namespace vorn
