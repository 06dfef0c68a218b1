/*
 * Keeps the wall-clock end of the death penalty in memory and in two stored records, one for the
 * time and one for the place to come back to. LoadDisk has to run first, since it alone fills the
 * time from storage. A death moves the end later, asking for the remaining time trims or deletes
 * it, and a payment deletes it early.
 */
#include "game/combat/progression/player_death_info.h"

#include "engine/storage/prefs.h"
#include "game/combat/progression/purchase.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/saves/file_io.h"

namespace vorn {
namespace {

using Where = GameControl::Where;

const std::string time_key = std::string(PlayerDeathInfo::TAG_INFO) + "T";
const std::string place_key = std::string(PlayerDeathInfo::TAG_INFO) + "W";

}  // namespace

REGISTER_COMPONENT(PlayerDeathInfo)

Where PlayerDeathInfo::LoadDisk() {
    if (!Prefs::has(place_key)) return Where::Top;
    _disapper_death_time = FileIO::load_time(time_key);
    if (_disapper_death_time != 0.0) bound_penalty();
    // Read before getRemainTime, which erases both records once the penalty has run out.
    const bool has_died = Prefs::get_int(place_key) == to_int(Where::TopDungeon);
    return has_died && getRemainTime() > 0.f ? Where::TopDungeon : Where::Top;
}

void PlayerDeathInfo::bound_penalty() {
    // The death page tells penalties apart up to the count that bars the way back; none runs longer.
    const double longest = std::max(revival_enable_num, 1) * add_time;
    // With the default count of 3 the longest penalty is 1,800,000 ms, or 30 minutes; a count of 0
    // or less still leaves room for one.
    const double ends = FileIO::bounded_end(_disapper_death_time, longest);
    // getRemainTime comes through here whenever a penalty is set, so storage is written only if
    // the end has moved.
    if (ends == _disapper_death_time) return;
    _disapper_death_time = ends;
    saveDiskTime();
}

float PlayerDeathInfo::getRemainTime() {
    if (_disapper_death_time == 0.0) return 0.f;
    bound_penalty();
    // Subtracted as doubles, because floats of the size of today's Unix milliseconds lie about 131
    // seconds apart.
    const auto seconds = static_cast<float>((_disapper_death_time - WallClock::now_ms()) / 1000.0);
    if (seconds > 0.f) return seconds;
    deleteDisk();
    return 0.f;
}

void PlayerDeathInfo::AddDeathNow() {
    bound_penalty();
    // Penalties add up: a death with 4 minutes left makes it 14, and one with none left makes it
    // 10.
    _disapper_death_time = std::max(WallClock::now_ms(), _disapper_death_time) + add_time;
    saveDiskTime();
    justDeathNow();
}

PlayerDeathInfo::RET PlayerDeathInfo::tryDeleteNow(bool no_cost) {
    const RET payment = no_cost ? RET::SUCCESS : try_to_pay<RET>(delete_cost);
    // A refused payment leaves the penalty and both records as they were.
    if (payment != RET::SUCCESS) return payment;
    FireBase_Analytics::Log(FireBase_Analytics::delete_death_buff);
    deleteDisk();
    return RET::SUCCESS;
}

void PlayerDeathInfo::saveDiskWhere(Where place) { Prefs::set_int(place_key, to_int(place)); }
void PlayerDeathInfo::saveDiskTime() { FileIO::SaveDoubleToString(time_key, _disapper_death_time); }

void PlayerDeathInfo::deleteDisk() {
    _disapper_death_time = 0.0;
    Prefs::erase(time_key);
    Prefs::erase(place_key);
}

}  // namespace vorn
