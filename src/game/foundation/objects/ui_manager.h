#pragma once

#include "game/prelude.h"

namespace vorn {

class WGo;

/// A list of flat objects that can be put in depth order.
class UiManager : public Component {
    COMPONENT(UiManager, Component)

    std::vector<Ref<WGo>> list;

    static Ref<UiManager> instance();

    void init() { list.clear(); }
    void insert(Ref<WGo> node) { list.push_back(node); }
    /// Nearest first. Drops the destroyed ones.
    void ordering();
};

}  // namespace vorn
