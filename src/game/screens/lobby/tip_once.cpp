/*
 * Shows a tip as a notice and records its tag in the preferences. The show functions do not check
 * the record themselves, so a caller asks IsAlreadyDone() first.
 */
#include "game/screens/lobby/tip_once.h"

#include "engine/storage/prefs.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/prompts.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

void show_tip(const Heading& heading, std::string_view tag, Callback<void()> closed) {
    // Saved before the notice opens, so the tip counts as seen even if the notice is never closed.
    TipOnce::saveDisk(tag);
    play_sound(SoundFx::KIND::Open_pop);
    show_notice(heading, localized(tag), std::move(closed));
}

}  // namespace

bool TipOnce::IsAlreadyDone(std::string_view tag) { return Prefs::has(tag); }

void TipOnce::saveDisk(std::string_view tag) { Prefs::set_int(tag, 1); }

void TipOnce::showTipOnce(std::string_view tag) { show_tip({}, tag, nullptr); }

void TipOnce::showTipOnce(const std::string& sprite, float sprite_scale, std::string_view tag,
                          Callback<void()> closed) {
    show_tip({.icon = Icon{sprite, sprite_scale}}, tag, std::move(closed));
}

}  // namespace vorn
