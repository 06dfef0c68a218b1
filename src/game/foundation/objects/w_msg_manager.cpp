/*
 * Logs interface messages and queues them in a ring that exists only once it has been given a
 * capacity.
 */
#include "game/foundation/objects/w_msg_manager.h"

#include "game/foundation/util/log_cat.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(WMsgManager)

Ref<WMsgManager> WMsgManager::instance() { return scene_instance_or_new<WMsgManager>(); }

bool WMsgManager::initUIStack(int capacity) {
    // A repeated call replaces the ring, and the messages still queued in it are dropped.
    _ui_stack.emplace().setMsgStack(capacity);
    return true;
}

bool WMsgManager::inputUIWMsg(std::shared_ptr<WMsg> message) {
    // The type is read before the ring is checked, so the message must not be null even when no
    // ring exists.
    LogCat::log(fmt::format("inputUIWMsg: type: {}", message->type));
    return _ui_stack && _ui_stack->insertMsg(std::move(message));
}

}  // namespace vorn
