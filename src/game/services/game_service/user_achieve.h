#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/services/game_service/game_center.h"

namespace vorn {

/// The seven achievements. The game service knows which are completed; the device only knows which are still unpaid.
class UserAchieve {
public:
    ENUM(IDX, None = -1, KILL_50_ZOMBIE, KILL_100_ZOMBIE, KILL_1000_ZOMBIE, FIRST_BUY_BULLET, FIRST_BUY_WEAPON,
         NEWBIE_CLEAR, NEWBIE_CHANGE_WEAPON, Max);
    ENUM(RewardState, Unknown, AlreadyReward, Yet);

    static constexpr std::string_view TAG_INFO = "UA_P_";

    /// Unknown until the service's list has arrived; nothing is unlocked before.
    static RewardState GetRewardState(IDX what);
    static void requestAchievementsResult(const std::vector<GameCenter::AchievementData>& achievements);
    /// By the service's id.
    static IDX searchIndex(std::string_view id);
    static std::string GetUserSeeString(IDX what);
    static std::vector<ItemNeed> GetUserReward(IDX what);

    /// These unlock at the service; the reward is then pending until the top scene pays it. One at most for each call.
    static void CheckKillZombies(int kill_num);
    static void CheckWeaponStore() { unlock_if_due(IDX::FIRST_BUY_WEAPON, unlockResultWeaponStore); }
    static void CheckBulletStore() { unlock_if_due(IDX::FIRST_BUY_BULLET, unlockResultBulletStore); }

    static void LoadDiskPendingRewards();
    /// None when nothing is pending.
    static IDX GetPendingReward();
    /// Pays in the got pop. False, and nothing paid, when that pop is missing or busy.
    static bool rewardNow_atTop(IDX what, Callback<void()> closed_func);
    /// The same wherever the player is. When the pop closes, the scene's controller goes on with its tutorial check.
    static bool rewardRightNow(IDX what);
    /// For a lesson that names an achievement. True when the pop opened.
    static bool JustUnlock_n_RewardRightNow(IDX what);

private:
    using UnlockAnswer = void (*)(bool is_success);

    static bool unlock_if_due(IDX what, UnlockAnswer answer);
    // The service's answers to the unlocks of the first five.
    static void unlockResultKill50(bool is_success) { unlock_answered(IDX::KILL_50_ZOMBIE, is_success); }
    static void unlockResultKill100(bool is_success) { unlock_answered(IDX::KILL_100_ZOMBIE, is_success); }
    static void unlockResultKill1000(bool is_success) { unlock_answered(IDX::KILL_1000_ZOMBIE, is_success); }
    static void unlockResultBulletStore(bool is_success) { unlock_answered(IDX::FIRST_BUY_BULLET, is_success); }
    static void unlockResultWeaponStore(bool is_success) { unlock_answered(IDX::FIRST_BUY_WEAPON, is_success); }
    static void unlock_answered(IDX what, bool is_success);
    static void unlockFailed(IDX what);
    static void saveDiskPendingReward(IDX what);
    static void deleteDiskPendingReward(IDX what);
    static void pay(IDX what, Callback<void()> closed_func);
    static void got_pop_finished();

    static inline std::array<bool, to_int(IDX::Max)> _already_reward{};
    static inline bool _already_reward_valid = false;
    static inline bool _return_to_stage = false;
    static inline std::vector<IDX> _list_need_reward;
};

}  // namespace vorn
