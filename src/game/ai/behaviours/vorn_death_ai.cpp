/*
 * Runs the death behaviours found on an object, which start enemy generators or stop skewer traps.
 * Each one counts the targets that report a change and passes the count to a shared notice with a
 * sound.
 */
#include "game/ai/behaviours/vorn_death_ai.h"

#include "game/ai/spawning/enemy_generator.h"
#include "game/combat/notices.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/fixtures/skewer_ani.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornDeathAI)
REGISTER_COMPONENT(StartWork_EnemyGeneratorDeathAI)
REGISTER_COMPONENT(StopWork_SkewerDeathAI)

namespace {

void announce(std::string_view icon, float icon_scale, const std::string& text_tag, int count) {
    // Neither icon nor sound appears when no target changed or the text tag is empty.
    if (count <= 0 || text_tag.empty()) return;
    show_icon_notice(icon, icon_scale, compose(localized(text_tag), count));
    play_sound(SoundDef::EFFECT_INDEX::Got_item);
}

}  // namespace

void VornDeathAI::do_all(const Object& owner) {
    for (const auto behaviour : owner.get_all<VornDeathAI>()) behaviour->DoNow();
}

void StartWork_EnemyGeneratorDeathAI::DoNow() {
    // A death during a pause is skipped, not postponed: nothing here remembers it.
    if (GameControl::pause_in_game) return;
    int started = 0;
    for (const auto generator : start_work_gens) {
        // Empty references are passed over, and only a true result counts: of three generators
        // with one refusing, the notice says 2.
        if (generator && generator->setActiveState(true)) ++started;
    }
    announce("red_alert", .006f, start_text_tag, started);
}

void StopWork_SkewerDeathAI::DoNow() {
    if (GameControl::pause_in_game) return;
    int stopped = 0;
    for (const auto trap : stop_skwer_ani) {
        if (trap && trap->DoNotWorkAnyMore()) ++stopped;
    }
    announce("ic_enemy_small", .01f, stop_text_tag, stopped);
}

}  // namespace vorn
