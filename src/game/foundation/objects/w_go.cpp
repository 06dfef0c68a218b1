/*
 * Keeps a node's place in the tree, its sibling links and its messages. The child pool and the
 * message ring are optional: without them searches and picks give null, and inserting a message
 * answers false.
 */
#include "game/foundation/objects/w_go.h"

namespace vorn {

REGISTER_COMPONENT(WGo)

void WGo::set_parent(Ref<WGo> parent) {
    _parent = parent;
    // A null parent clears only the node's own link; the object stays where it is in the scene.
    if (parent && object().parent() != &parent->object()) object().set_parent(parent->object());
}

void WGo::linkToPrv(Ref<WGo> previous) {
    prv = previous;
    if (!previous) return;
    // Putting B after A in A-C: B's next becomes C while A's becomes B, then C's `prv` becomes B.
    next = std::exchange(previous->next, this);
    if (next) next->prv = this;
}

void WGo::pickFromLink() {
    if (prv) prv->next = next;
    if (next) next->prv = prv;
    prv = next = nullptr;
}

void WGo::makeChildPool() {
    if (!_child_pool) _child_pool.emplace();
}

void WGo::insertChild(Ref<WGo> node) {
    makeChildPool();
    if (!_child_pool->addToTail(node)) return;
    // Read before `set_parent`, which keeps the world position and so changes the local one.
    const Vec3 local_position = node->object().local_position();
    node->set_parent(this);
    node->object().set_local_position(local_position);
}

Ref<WGo> WGo::searchChildByUid(int uid) const { return _child_pool ? _child_pool->searchWGoByUid(uid) : nullptr; }

Ref<WGo> WGo::searchChildByName(std::string_view name) const {
    return _child_pool ? _child_pool->searchWGoByName(name) : nullptr;
}

Ref<WGo> WGo::searchWGoByLevel(DEF::WGO_LEVEL level) const {
    if (level == DEF::WGO_LEVEL::CONTAINER_ROOT) return searchContainerRoot();
    return level == DEF::WGO_LEVEL::ROOT ? searchWGoRoot() : nullptr;
}

// Climbs to the topmost ancestor. A node without a parent gets null, not itself.
Ref<WGo> WGo::searchWGoRoot() const { return _parent && _parent->_parent ? _parent->searchWGoRoot() : _parent; }

Ref<WGo> WGo::searchContainerRoot() const {
    // Gives the nearest ancestor that has a child pool, or null when none has.
    return _parent && !_parent->_child_pool ? _parent->searchContainerRoot() : _parent;
}

WMsg& WGo::current_message() {
    if (!cur_msg) {
        Log::error("[CHECK THIS] the node has no current message");
        cur_msg = WMsg::make(-1, -1);
    }
    return *cur_msg;
}

void WGo::makeMsgStack(int capacity) { _msg_stack.emplace().setMsgStack(capacity); }

bool WGo::insertMsg(int message_type, int message_sub_type) {
    // `cur_msg` is replaced even when the ring then refuses the message.
    cur_msg = WMsg::make(message_type, message_sub_type);
    return insertMsg(cur_msg);
}

bool WGo::insertMsg(std::shared_ptr<WMsg> message) { return _msg_stack && _msg_stack->insertMsg(std::move(message)); }

std::shared_ptr<WMsg> WGo::pickMsg() { return _msg_stack ? _msg_stack->pickMsg() : nullptr; }

void WGo::releaseMsg() {
    if (_msg_stack) _msg_stack->release();
}

bool WGo::sendMsgDirect(Ref<WGo> target, std::shared_ptr<WMsg> message) {
    return target->insertMsg(std::move(message));
}

}  // namespace vorn
