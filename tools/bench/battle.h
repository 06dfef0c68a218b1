#pragma once

#include "playtest/bot/hands.h"
#include "playtest/driver.h"

namespace bench {

using namespace vorn;

/// A stage of the campaign in which the player stands and fires at a crowd whose losses are made up at once.
class Battle {
public:
    /// Plays until the crowd has closed in.
    Battle(playtest::Driver& driver, int enemy_count);

    /// Call before each frame, outside the timing. Throws a Failure when the fight has stopped.
    void keep_going();
    /// Throws a Failure when the player has killed nobody: such frames would be too cheap.
    void require_kills() const;

private:
    void reinforce();

    int enemy_count_;
    int enemies_placed_ = 0;
    Vec3 player_start_;
    playtest::Hands hands_;
};

}  // namespace bench
