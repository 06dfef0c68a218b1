/*
 * Restarts the conversation when Show_Next_Talk is set, clearing it first so that it fires once.
 */
#include "game/screens/pages/qop_npc_page.h"

#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(Qop_NpcPage)

void Qop_NpcPage::runOpened() {
    if (std::exchange(Show_Next_Talk, false)) VornRunner::Instance()->startConverstionWith();
}

}  // namespace vorn
