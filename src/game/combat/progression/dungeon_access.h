#pragma once

#include "game/prelude.h"

namespace vorn {

NAMESPACE_ENUM(DungeonState, Lock, Enable, Disable);

/// The time that the player owes for entering dungeons. Both dungeons share it, and it runs by the wall clock.
class BasePlayerInfo {
public:
    static constexpr double add_time = 780'000.0;      // milliseconds for each entry
    static constexpr double block_time = 1'200'000.0;  // no entry while more than this is owed
    static constexpr std::string_view TAG_INFO = "VornUnlimit";

    static void LoadDisk();
    static void Add_WhenEnterDungeon();
    /// Seconds until the next entry is allowed.
    static float getRemainTime();
    static void saveDiskTime();
    static void deleteDisk();

protected:
    static DungeonState state_behind_stage(int stage_index);

private:
    static void bound_owed_time();

    static inline double _disapper_time = 0.0;  // Unix milliseconds; 0 is nothing owed
};

class UnlimitPlayInfo : public BasePlayerInfo {
public:
    static constexpr int NEED_stage_clear = 4;  // in the first sector

    DungeonState GetState() const { return state_behind_stage(NEED_stage_clear); }
};

class TreasurePlayerInfo : public BasePlayerInfo {
public:
    static constexpr int NEED_stage_clear = 2;  // in the first sector

    DungeonState GetState() const { return state_behind_stage(NEED_stage_clear); }
};

}  // namespace vorn
