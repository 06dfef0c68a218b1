/*
 * Builds message records and queues them in a fixed ring. Inserting advances the tail and picking
 * advances the head, both wrapping at the capacity; -1 in both marks an empty ring. A full ring
 * refuses the new message and keeps the old ones.
 */
#include "game/foundation/objects/w_msg.h"

namespace vorn {

std::shared_ptr<WMsg> WMsg::make(int type, int sub_type) {
    auto message = std::make_shared<WMsg>();
    message->type = type;
    message->sub_type = sub_type;
    return message;
}

// The target also keeps its own uid and finger_id.
void WMsg::Copy(const WMsg& source) {
    type = source.type;
    sub_type = source.sub_type;
    itg_arr = source.itg_arr;
    flt_arr = source.flt_arr;
}

void WMsgStack::setMsgStack(int capacity) {
    _msg.assign(std::max(capacity, 0), nullptr);
    _head = _tail = -1;
}

bool WMsgStack::insertMsg(std::shared_ptr<WMsg> message) {
    if (_msg.empty()) {
        Log::error("[THINKING] Message Buffer : max<{}", max());
        return false;
    }
    // With capacity 3, head 0 and tail 2, the slot is (2 + 1) % 3 = 0, which is the head, so the
    // ring is full. An empty ring has head -1, which no slot equals.
    const int slot = (_tail + 1) % max();
    if (slot == _head) {
        Log::error("[THINKING] Message Buffer is full! [{}] ", max());
        Log::error("[CHECK THIS] Call 'pickMsg()' per frame!");
        return false;
    }
    _head = std::max(_head, 0);
    _tail = slot;
    _msg[slot] = std::move(message);
    return true;
}

std::shared_ptr<WMsg> WMsgStack::pickMsg() {
    if (_head < 0) return nullptr;
    const std::shared_ptr<WMsg> oldest = _msg[_head];
    // The last message was taken, so both indices return to -1; equal indices of 0 or more mean
    // one message.
    if (_head == _tail) {
        _head = _tail = -1;
    } else {
        _head = (_head + 1) % max();
    }
    return oldest;
}

}  // namespace vorn
