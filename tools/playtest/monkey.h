#pragma once

#include "game/prelude.h"

namespace playtest {

using namespace vorn;

/// Random fingers and back keys. Half of its presses land on buttons, or it would rarely leave a page.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice_(seed) {}

    /// One frame's mischief.
    void act();
    void lift_fingers();

private:
    bool one_in(int chances) { return dice_.integer(0, chances) == 0; }
    Vec2 pick_spot();

    RandomStream dice_;
    std::array<std::optional<Vec2>, 3> fingers_;
};

}  // namespace playtest
