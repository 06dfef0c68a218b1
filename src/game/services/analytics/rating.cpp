/*
 * Keeps the player's rating answer in stored settings with a static copy, and uses it to arm a
 * prompt that is handed out once.
 */
#include "game/services/analytics/rating.h"

#include "engine/platform/services/services.h"
#include "game/services/saves/file_io.h"

namespace vorn {

std::string Rating::rating_link() { return Services::settings().get("link.rating"); }
std::string Rating::moreapps_url() { return Services::settings().get("link.more_apps"); }

void Rating::load() {
    if (_cur_state != State::Unknown) return;
    _cur_state = static_cast<State>(FileIO::GetInt(RATING_STATE, to_int(State::None)));
}

void Rating::CheckRating() {
    load();
    // None and Later both arm the prompt again.
    if (_cur_state != State::Ok && _cur_state != State::No) _need_Rating_Pop = true;
}

// The flag is cleared before the network is checked, so an offline call uses the prompt up until
// the next CheckRating().
bool Rating::IsNeedRating() { return std::exchange(_need_Rating_Pop, false) && Services::is_network_reachable(); }

void Rating::recordState(State state) {
    _cur_state = state;
    FileIO::SetInt(RATING_STATE, to_int(state));
}

}  // namespace vorn
