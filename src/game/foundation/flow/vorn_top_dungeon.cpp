/*
 * Steps the dungeon-page scene from curtain to page, then idles until a revival or a return to the
 * top scene is requested through ChangeState. A revival waits out its sound and then takes the
 * same way out as a plain return. Steps that wait disable the component so that on_update does not
 * start them twice.
 */
#include "game/foundation/flow/vorn_top_dungeon.h"

#include "game/combat/progression/player_death_info.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(VornTopDungeon)

Ref<VornTopDungeon> VornTopDungeon::Instance() { return scene_instance<VornTopDungeon>(); }

void VornTopDungeon::on_create() {
    ChangeState(State::Loading);
    EnvInfo::Instance()->init();
    DontDestroyRes::make_once(hub_template);
}

void VornTopDungeon::on_update() {
    switch (_cur_state) {
        case State::Loading: return ChangeState(State::JustOpenWall);
        case State::JustOpenWall:
            set_enabled(false);
            return VornUI::Instance()->qd_wall->openUpWall({this, &VornTopDungeon::open_page});
        case State::REVIVAL: return start_routine(revive());
        case State::MoveToTopScene:
            set_enabled(false);
            return VornUI::Instance()->qd_wall->closeDownWall({this, &VornTopDungeon::leave_for_top_scene});
        default: return;
    }
}

void VornTopDungeon::open_page() {
    // Undoes the disabling done when the curtain was asked to rise; without it no later state
    // would run.
    set_enabled(true);
    VornUI::Instance()->changeCurPage(VornView::TYPE::TOP_DUNGEON);
    SoundManager::instance()->PlayRandomBGM_On(QvDef::BGM_TERM_MIN_TOP, QvDef::BGM_TERM_MAX_TOP);
    ChangeState(State::InTopPage);
}

Routine VornTopDungeon::revive() {
    constexpr float revival_seconds = 2.3f;
    // The state stays REVIVAL during the wait, so on_update must be off or it would start a new
    // revival every frame.
    set_enabled(false);
    play_sound(SoundFx::KIND::Revival_Success);
    co_await wait_seconds(revival_seconds);
    set_enabled(true);
    ChangeState(State::MoveToTopScene);
    // Saved after the wait, so the record changes together with the decision to leave.
    DontDestroyRes::Instance()->player_death_info->saveDiskWhere(GameControl::Where::Top);
}

void VornTopDungeon::leave_for_top_scene() {
    // The scene loads after the page has closed, and the call goes to the hub, which outlives this
    // scene.
    VornUI::Instance()->closeCurPage({DontDestroyRes::Instance(), &DontDestroyRes::load_top_scene});
}

}  // namespace vorn
