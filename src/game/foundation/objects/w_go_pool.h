#pragma once

#include "game/prelude.h"

namespace vorn {

class WGo;

/// A list of nodes, threaded through their own links.
class WGoPool {
public:
    void init() { *this = {}; }
    /// The nodes keep their links.
    void reset() { init(); }
    void release() {}

    Ref<WGo> head() const { return _head; }
    Ref<WGo> searchTail();
    bool addToTail(Ref<WGo> node);
    Ref<WGo> searchWGoByUid(int uid) const;
    Ref<WGo> searchWGoByName(std::string_view name) const;

private:
    Ref<WGo> _head;
    Ref<WGo> _tail;
};

class WGoPoolManager : public Component {
    COMPONENT(WGoPoolManager, Component)

    std::vector<WGoPool> pool;

    static Ref<WGoPoolManager> Instance();
    void makePool(int count) { pool.assign(std::max(count, 0), {}); }
    int pool_count() const { return static_cast<int>(pool.size()); }
};

}  // namespace vorn
