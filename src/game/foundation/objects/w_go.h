#pragma once

#include "game/foundation/objects/def.h"
#include "game/foundation/objects/w_go_pool.h"
#include "game/foundation/objects/w_msg.h"

namespace vorn {

/// A node of a flat object: a place in a tree of its own, attribute bits and a ring of messages.
class WGo : public Component {
    COMPONENT(WGo, Component)

    static constexpr int ATTR_NONE = 0;

    DEF::WGO_TYPE type = DEF::WGO_TYPE::UNKNOWN;
    DEF::WGO_SUB_TYPE sub_type = DEF::WGO_SUB_TYPE::UNKNOWN;
    Ref<WGo> prv, next;             // among the parent's children
    std::shared_ptr<WMsg> cur_msg;  // the last one made by `insertMsg`

    void setAttribute(int bits) { _attribute = bits; }
    void combAttribute(int bits) { _attribute |= bits; }
    bool isAttribte(int bits) const { return (_attribute & bits) != 0; }
    void setUserAttribute(int bits) { _user_attribute = bits; }
    void combUserAttribute(int bits) { _user_attribute |= bits; }
    bool isUserAttribte(int bits) const { return (_user_attribute & bits) != 0; }

    int uid() const { return _uid; }
    void DeterminUID() { _uid = uid_counter++; }

    Ref<WGo> parent() const { return _parent; }
    /// The object moves under the parent's, and keeps its place in the world.
    void set_parent(Ref<WGo> parent);
    void linkToPrv(Ref<WGo> previous);
    void pickFromLink();
    /// Null until there is a pool.
    WGoPool* child() { return _child_pool ? &*_child_pool : nullptr; }
    void makeChildPool();
    /// The child keeps its local position.
    void insertChild(Ref<WGo> node);
    Ref<WGo> searchChildByUid(int uid) const;
    Ref<WGo> searchChildByName(std::string_view name) const;
    Ref<WGo> searchWGoByLevel(DEF::WGO_LEVEL level) const;
    /// These two look at the ancestors only.
    Ref<WGo> searchWGoRoot() const;
    Ref<WGo> searchContainerRoot() const;

    /// Without a current message an empty one is made, and that is logged.
    std::array<int, WMsg::MAX_ARR>& cur_msg_itg() { return current_message().itg_arr; }
    std::array<float, WMsg::MAX_ARR>& cur_msg_flt() { return current_message().flt_arr; }
    void makeMsgStack(int capacity);
    /// False when there is no ring, or it is full.
    bool insertMsg(int message_type, int message_sub_type);
    bool insertMsg(std::shared_ptr<WMsg> message);
    std::shared_ptr<WMsg> pickMsg();
    void releaseMsg();
    static bool sendMsgDirect(Ref<WGo> target, std::shared_ptr<WMsg> message);

private:
    WMsg& current_message();

    static inline int uid_counter = 0;
    int _uid = -1;
    Ref<WGo> _parent;
    std::optional<WMsgStack> _msg_stack;
    std::optional<WGoPool> _child_pool;
    int _attribute = ATTR_NONE;
    int _user_attribute = ATTR_NONE;
};

}  // namespace vorn
