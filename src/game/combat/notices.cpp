/*
 * Passes notices to the pop manager of the UI singleton, which must exist by then; a caution fixes
 * icon and scale.
 */
#include "game/combat/notices.h"

#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

void show_icon_notice(std::string_view sprite, float sprite_scale, std::string_view text) {
    VornUI::Instance()->pop_manager->ShowNoticeLineNoBG(sprite, sprite_scale, text);
}

void show_caution(std::string_view text) { show_icon_notice("caution_triangle", .01f, text); }

}  // namespace vorn
