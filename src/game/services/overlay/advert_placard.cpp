/*
 * Each update passes a press of the close button or the back key to the placard service, then
 * redraws the countdown or destroys the object when no time is left.
 */
#include "game/services/overlay/advert_placard.h"

#include "engine/platform/services/local_adverts.h"
#include "engine/platform/services/services.h"
#include "engine/render/renderer.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(AdvertPlacard)

void AdvertPlacard::on_start() { close_button->init(EnvInfo::Instance()->GetCamera(EnvInfo::POP)); }

void AdvertPlacard::on_update() {
    Placard& placard = Services::placard();
    if (close_button->isPoped() || WInput::IsBackKey()) placard.close_early();
    // Returning here also keeps the line below from reading an empty optional.
    if (!placard.seconds_left()) return destroy(object());
    // Rounding up shows 4.2 seconds as 5.
    set_text(countdown, compose(localized("PLACARD_WAIT"), ceil_to_int(*placard.seconds_left())));
}

}  // namespace vorn
