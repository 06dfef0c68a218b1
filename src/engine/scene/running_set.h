#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The running components of one class, in the order in which they were enabled. They add and remove themselves.
template <class T>
class RunningSet {
public:
    void add(Ref<T> member) { members_.push_back(member); }
    void remove(Ref<T> member) {
        std::erase_if(members_, [slot = member.handle().slot](Ref<T> each) { return each.handle().slot == slot; });
    }
    /// Copy it before calling out to the game.
    const std::vector<Ref<T>>& all() const { return members_; }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace engine
