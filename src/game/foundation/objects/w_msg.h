#pragma once

#include "game/prelude.h"

namespace vorn {

/// A message between nodes. Sender and receiver share the one record.
class WMsg {
public:
    static constexpr int NOT_USED = -1;
    static constexpr int MAX_ARR = 6;

    int type = NOT_USED;
    int sub_type = NOT_USED;
    int sender_uid = NOT_USED;
    int receiver_uid = NOT_USED;
    std::array<int, MAX_ARR> itg_arr{};
    std::array<float, MAX_ARR> flt_arr{};
    int finger_id = NOT_USED;

    static std::shared_ptr<WMsg> make(int type, int sub_type = NOT_USED);

    int msg_uid() const { return _msg_uid; }
    void init() { type = sub_type = NOT_USED; }
    /// The types and values, but not who sends or receives it.
    void Copy(const WMsg& source);

private:
    static inline int uid_counter = 0;
    int _msg_uid = uid_counter++;
};

/// A ring of messages, oldest first.
class WMsgStack {
public:
    /// Sets the capacity and drops what was held.
    void setMsgStack(int capacity);
    /// False when the ring is full.
    bool insertMsg(std::shared_ptr<WMsg> message);
    /// Null when the ring is empty.
    std::shared_ptr<WMsg> pickMsg();
    void release() { setMsgStack(max()); }
    int max() const { return static_cast<int>(_msg.size()); }

private:
    std::vector<std::shared_ptr<WMsg>> _msg;
    int _head = -1;
    int _tail = -1;
};

}  // namespace vorn
