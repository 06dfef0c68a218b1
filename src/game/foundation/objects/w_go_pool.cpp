/*
 * Keeps a list of nodes through the links inside the nodes, holding only a head and a cached tail.
 * Appending uses the tail, and falls back to a walk from the head when none is cached. Searches
 * also walk from the head and return the first match, or null at the end.
 */
#include "game/foundation/objects/w_go_pool.h"

#include "game/foundation/objects/w_go.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(WGoPoolManager)

namespace {

template <class Test>
Ref<WGo> first_from(Ref<WGo> node, Test matches) {
    while (node && !matches(*node)) node = node->next;
    return node;
}

}  // namespace

Ref<WGo> WGoPool::searchTail() {
    _tail = first_from(_head, [](const WGo& node) { return !node.next; });
    return _tail;
}

bool WGoPool::addToTail(Ref<WGo> node) {
    if (!node) return false;
    // The walk finds nothing only when there is no head, so the other branch starts a new list and
    // clears whatever links the node brought along.
    if (_tail || searchTail()) {
        node->linkToPrv(_tail);
    } else {
        _head = node;
        node->prv = node->next = nullptr;
    }
    _tail = node;
    return true;
}

Ref<WGo> WGoPool::searchWGoByUid(int uid) const {
    return first_from(_head, [&](const WGo& node) { return node.uid() == uid; });
}

Ref<WGo> WGoPool::searchWGoByName(std::string_view name) const {
    return first_from(_head, [&](const WGo& node) { return node.object().name() == name; });
}

Ref<WGoPoolManager> WGoPoolManager::Instance() { return scene_instance_or_new<WGoPoolManager>(); }

}  // namespace vorn
