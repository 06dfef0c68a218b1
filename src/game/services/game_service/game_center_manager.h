#pragma once

#include "game/prelude.h"

namespace vorn {

/// What the game does with the game service: it signs in, and reports the running total of kills.
class GameCenterManager {
public:
    using ConnectFinished = Callback<void(bool result)>;

    static constexpr std::string_view KILL_ZOMBIE_NUM = "[K_Z_Num]";

    static bool init_already_done() { return _init_done; }
    static void Init();
    /// Also reads the pending rewards of achievements.
    static void LoadFromDisk();
    static void TryToConnect(ConnectFinished connect_finished);
    static bool IsConnected();

    /// These four do nothing while not connected.
    static void ShowLeaderboard();
    static void ShowAchievement();
    static bool sendBestScore();
    static bool UnlockAchievement(const std::string& achieve_sku);

    /// Adds a stage's kills to the total, stores it and reports it.
    static void AddKillZombies(int count);

private:
    static std::string leaderboard_sku();
    static void callbackConnectToGameCenterResult(bool result);
    static void reportScoreResult(bool is_success);

    static inline bool _init_done = false;
    static inline int _kill_zombie_num = 0;
    static inline ConnectFinished _callback_connect_finished;
};

}  // namespace vorn
