/*
 * Creates one lasting back end, the simulated one or Google's, and starts the sign-in on it. Init
 * must come before connectGameCenter, which uses the back end without testing for it.
 */
#include "game/services/game_service/gamecenter_adapter.h"

#include "game/services/game_service/game_center_back_ends.h"
#include "game/services/lasting_object.h"

namespace vorn {

REGISTER_COMPONENT(GamecenterAdapter)

Ref<GamecenterAdapter> GamecenterAdapter::Instance() { return find_or_make_lasting(_instance); }

void GamecenterAdapter::Init(bool is_sim, bool log_enable) {
    constexpr std::string_view object_name = "GAMECENTER_GO";
    if (_game_center) return;
    if (is_sim) {
        if (log_enable) Log::info("-----------------------------------SIM_GAMECENTER----------------------");
        _game_center = make_lasting<SimGamecenter>(object_name);
    } else {
        _game_center = make_lasting<GoogleGamecenter>(object_name);
    }
    _game_center->init(log_enable);
}

void GamecenterAdapter::connectGameCenter(GameCenter::delegateConnectResult callback) {
    // Set before signing in, so that an answer given during TryToSignIn already finds it.
    _game_center->callback_connectResult = callback;
    _game_center->TryToSignIn();
}

}  // namespace vorn
