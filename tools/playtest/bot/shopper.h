#pragma once

#include "playtest/bot/hands.h"

namespace playtest {

/// Spends in the lobby what the stages paid: on skills, while enough is left for the best weapon that they allow; then
/// on that weapon, its ammunition and its upgrades.
class Shopper {
public:
    /// Whether the hero has fallen behind a stage of that level or is short of ammunition, and can pay to mend it.
    static bool is_trip_due(int stage_level);

    /// Takes one step toward the next purchase. False when there is nothing to buy.
    bool shop(Hands& hands);
    /// Call on leaving the lobby.
    void forget_visit() { steps_taken_ = 0; }

private:
    int steps_taken_ = 0;
};

}  // namespace playtest
