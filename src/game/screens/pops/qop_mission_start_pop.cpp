/*
 * Adds a stage title, with or without an icon, to the notice pop and shifts the background to suit
 * the number of goals.
 */
#include "game/screens/pops/qop_mission_start_pop.h"

#include "engine/render/renderer.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/icon.h"

namespace vorn {

REGISTER_COMPONENT(Qop_MissionStartPop)

void Qop_MissionStartPop::setStageLevel(int level) { setTitle(compose(localized("STAGE_LVL"), level + 1)); }

void Qop_MissionStartPop::setTitle(std::string_view title) { show_text(tm_stage_level, title); }

void Qop_MissionStartPop::setTitle(std::string_view sprite, float sprite_scale, std::string_view title) {
    setTitle(title);
    show_icon(_cur_np_icon, sprite, sprite_scale, tm_stage_level->object().parent(), tm_stage_level->object().layer());
}

void Qop_MissionStartPop::openNow(callbackClosed closed) {
    const std::size_t goals = line_count();
    // Up to one goal gives .2, two give .1 and three or more give -.2. The lines are counted here,
    // so they have to be added before opening.
    pivot_bg->set_local_position({0.f, goals < 2 ? .2f : goals == 2 ? .1f : -.2f, 0.f});
    Super::openNow(std::move(closed));
}

void Qop_MissionStartPop::resetAll() {
    // Resetting hides the title, so set it after the reset and not before.
    set_shown(tm_stage_level, false);
    Super::resetAll();
}

}  // namespace vorn
