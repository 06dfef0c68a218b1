/*
 * Registers three pages whose behaviour stands wholly in the header and their base classes.
 */
#include "game/screens/pages/blank_pages.h"

#include "game/screens/wealth/qop_top_wealth.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(Qop_StageEmptyView)
REGISTER_COMPONENT(Qop_StartView)
REGISTER_COMPONENT(Qop_BulletView)

}  // namespace vorn
