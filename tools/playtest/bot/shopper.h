#pragma once

#include "playtest/bot/hands.h"

namespace playtest {

/// Spends in the lobby what the stages paid: first on the weapon, then on the skill that is furthest behind.
class Shopper {
public:
    /// Takes one step toward the next purchase. False when there is nothing to buy.
    bool shop(Hands& hands);
    /// Call on leaving the lobby.
    void forget_visit() { steps_taken_ = 0; }

private:
    int steps_taken_ = 0;
};

}  // namespace playtest
