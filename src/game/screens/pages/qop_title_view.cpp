/*
 * Shows the Korean or English title art and starts the optional punch effect.
 */
#include "game/screens/pages/qop_title_view.h"

#include "game/effects/labels/punch_effect.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"

namespace vorn {

REGISTER_COMPONENT(Qop_TitleView)

void Qop_TitleView::set_up() {
    // With an effect the art hangs under its object, otherwise under the page.
    make_part(is_korean() ? title_ko : title_en, punch_eff ? punch_eff->object() : object());
    if (!punch_eff) return;
    punch_eff->init();
    punch_eff->startNow();
}

void Qop_TitleView::closeNow(callbackClosed closed) { begin_closing(std::move(closed)); }

}  // namespace vorn
