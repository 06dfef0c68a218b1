/*
 * Keeps one saved moment, in milliseconds, up to which dungeon entries are owed. Each entry pushes
 * it further ahead, and entry is blocked while more than block_time is still owed. A value of 0
 * means that nothing is owed.
 */
#include "game/combat/progression/dungeon_access.h"

#include "game/foundation/hub/dont_destroy_res.h"
#include "game/services/saves/file_io.h"
#include "game/stage/campaign/vorn_sector_manager.h"

namespace vorn {

void BasePlayerInfo::LoadDisk() {
    _disapper_time = FileIO::load_time(TAG_INFO);
    if (_disapper_time > 0.0) bound_owed_time();
}
void BasePlayerInfo::saveDiskTime() { FileIO::SaveDoubleToString(TAG_INFO, _disapper_time); }

void BasePlayerInfo::deleteDisk() {
    _disapper_time = 0.0;
    FileIO::DeleteKey(TAG_INFO);
}

void BasePlayerInfo::bound_owed_time() {
    // No entry is allowed while more than the block is owed, so nothing owes more than one entry beyond it.
    const double owed_until = FileIO::bounded_end(_disapper_time, block_time + add_time);
    if (owed_until == _disapper_time) return;
    _disapper_time = owed_until;
    saveDiskTime();
}

void BasePlayerInfo::Add_WhenEnterDungeon() {
    bound_owed_time();
    // With the clock at 1000 and add_time 500, a saved 4000 becomes 4500, while a saved 200 has
    // passed and becomes 1500.
    _disapper_time = std::max(WallClock::now_ms(), _disapper_time) + add_time;
    saveDiskTime();
}

float BasePlayerInfo::getRemainTime() {
    if (_disapper_time <= 0.0) return 0.f;
    bound_owed_time();
    const double owed = _disapper_time - WallClock::now_ms();
    if (owed <= 0.0) deleteDisk();
    // With block_time 60000, owing 90000 gives 30 seconds to wait, and owing 60000 or less gives
    // 0.
    return std::max(static_cast<float>((owed - block_time) / 1000.0), 0.f);
}

DungeonState BasePlayerInfo::state_behind_stage(int stage_index) {
    if (!DontDestroyRes::Instance()->sector_manager->IsClear(false, SectorKind::BEGIN_00, stage_index)) {
        return DungeonState::Lock;
    }
    return getRemainTime() > 0.f ? DungeonState::Disable : DungeonState::Enable;
}

}  // namespace vorn
