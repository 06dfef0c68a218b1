#pragma once

#include "game/foundation/objects/w_go.h"

namespace vorn {

/// Takes the messages of the scene's nodes that have no message root.
class WMsgManager : public WGo {
    COMPONENT(WMsgManager, WGo)

    static Ref<WMsgManager> instance();

    bool initUIStack(int capacity);
    /// False until `initUIStack`.
    bool inputUIWMsg(std::shared_ptr<WMsg> message);

private:
    std::optional<WMsgStack> _ui_stack;
};

}  // namespace vorn
