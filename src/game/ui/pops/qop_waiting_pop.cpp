/*
 * Sets the waiting text after the base set-up, and enters the opened state at once, noting the
 * time from which waiting_time() counts.
 */
#include "game/ui/pops/qop_waiting_pop.h"

#include "engine/render/renderer.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Qop_WaitingPop)

void Qop_WaitingPop::init(Ref<Camera> camera) {
    Qop_Pop::init(camera);
    set_text(title_text, localized("WAIT"));
}

void Qop_WaitingPop::begin_opening() {
    _main_act = MAIN_ACT::OPENED;
    _start_time = Time::now();
}

}  // namespace vorn
