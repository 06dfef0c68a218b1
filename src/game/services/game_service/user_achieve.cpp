/*
 * Decides when an achievement is unlocked, remembers its reward until it is paid, and pays it in
 * the got pop. The service's list fills the reward states, which gate the unlocking. A successful
 * answer to a kill or store unlock sets the flag and writes a pending key; paying erases that key
 * again. Lessons take a shorter path, unlocking and paying in one call without a pending step.
 * LoadDiskPendingRewards brings back what earlier runs left unpaid.
 */
#include "game/services/game_service/user_achieve.h"

#include "engine/platform/services/services.h"
#include "engine/storage/prefs.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/game_control.h"
#include "game/screens/common/prompts.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/lobby/qop_top_view.h"
#include "game/services/game_service/gamecenter_adapter.h"
#include "game/services/wealth_reward.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

using IDX = UserAchieve::IDX;

struct Achievement {
    IDX idx;
    std::string_view str_tag;
    int _reward_coin;
    int _reward_gem;
};

// Rows must stand in the order of IDX, because achievement() looks them up by position and not by
// their idx field.
constexpr std::array<Achievement, to_int(IDX::Max)> all_achievements{{
    {IDX::KILL_50_ZOMBIE, "KILL_50_ZOMBIE", 50, 0},
    {IDX::KILL_100_ZOMBIE, "KILL_100_ZOMBIE", 0, 1},
    {IDX::KILL_1000_ZOMBIE, "KILL_1000_ZOMBIE", 0, 10},
    {IDX::FIRST_BUY_BULLET, "FIRST_BUY_BULLET", 0, 1},
    {IDX::FIRST_BUY_WEAPON, "FIRST_BUY_WEAPON", 0, 1},
    {IDX::NEWBIE_CLEAR, "newbie_clear", 0, 1},
    {IDX::NEWBIE_CHANGE_WEAPON, "newbie_change_weapon", 0, 1},
}};

const Achievement& achievement(IDX what) { return all_achievements.at(to_int(what)); }
std::string service_id(IDX what) { return Services::settings().id("achievement." + enum_name(what)); }
// KILL_1000_ZOMBIE has index 2, so its key is "UA_P_2". Reordering IDX would make keys already on
// a device point to other achievements.
std::string pending_key(IDX what) { return fmt::format("{}{}", UserAchieve::TAG_INFO, to_int(what)); }

void unlock_at_service(IDX what, GameCenter::delegateReportProgressResult answer) {
    GamecenterAdapter::Instance()->UnlockAchievement(service_id(what), 100.f, answer);
}

bool is_got_pop_free() {
    // The pop has to exist and be neither opening nor open, otherwise a reward could not be shown
    // and must not be paid.
    const auto pop = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::GOT);
    if (pop && !pop->IsAlreadyOpeningOrOpened()) return true;
    Log::error("[CHECK THIS] It's strange...");
    return false;
}

}  // namespace

// ---- What is known ----

UserAchieve::RewardState UserAchieve::GetRewardState(IDX what) {
    if (!_already_reward_valid) return RewardState::Unknown;
    return _already_reward.at(to_int(what)) ? RewardState::AlreadyReward : RewardState::Yet;
}

void UserAchieve::requestAchievementsResult(const std::vector<GameCenter::AchievementData>& achievements) {
    for (const auto& [id, completed] : achievements) {
        if (const IDX what = searchIndex(id); what != IDX::None) {
            // Achievements that the list leaves out keep their flag, which starts as false, so
            // they count as Yet once the list is valid.
            _already_reward[to_int(what)] = completed;
        } else {
            Log::warning("Where is achievemnt? <{}>", id);
        }
    }
    // Set even for an empty list: the service has answered, and everything not yet flagged is then
    // Yet.
    _already_reward_valid = true;
}

IDX UserAchieve::searchIndex(std::string_view id) {
    for (const Achievement& entry : all_achievements) {
        if (service_id(entry.idx) == id) return entry.idx;
    }
    return IDX::None;
}

std::string UserAchieve::GetUserSeeString(IDX what) { return localized(achievement(what).str_tag); }

std::vector<ItemNeed> UserAchieve::GetUserReward(IDX what) {
    std::vector<ItemNeed> reward{{VornItem::KIND::COIN, achievement(what)._reward_coin},
                                 {VornItem::KIND::GEM, achievement(what)._reward_gem}};
    // Drops the parts that pay nothing. KILL_1000_ZOMBIE starts as 0 coins and 10 gems, and only
    // the gems remain.
    std::erase_if(reward, [](const ItemNeed& part) { return part.quantity <= 0; });
    return reward;
}

// ---- Unlocking ----

void UserAchieve::CheckKillZombies(int kill_num) {
    const std::tuple<IDX, int, UnlockAnswer> kills_needed[] = {{IDX::KILL_50_ZOMBIE, 50, unlockResultKill50},
                                                               {IDX::KILL_100_ZOMBIE, 100, unlockResultKill100},
                                                               {IDX::KILL_1000_ZOMBIE, 1000, unlockResultKill1000}};
    for (const auto& [what, needed, answer] : kills_needed) {
        // Rows go from the lowest need up, so the first one out of reach ends the search. With 120
        // kills, the 50 row is unlocked if still due and the rest waits for a later report; if it
        // is already rewarded, the 100 row gets its turn.
        if (kill_num < needed || unlock_if_due(what, answer)) return;
    }
}

bool UserAchieve::unlock_if_due(IDX what, UnlockAnswer answer) {
    // The flag is not touched here but when a successful answer comes. After a failure the state
    // is still Yet, so the next check tries again.
    if (GetRewardState(what) != RewardState::Yet) return false;
    unlock_at_service(what, GameCenter::delegateReportProgressResult::unowned(answer));
    return true;
}

void UserAchieve::unlock_answered(IDX what, bool is_success) {
    is_success ? saveDiskPendingReward(what) : unlockFailed(what);
}

void UserAchieve::unlockFailed(IDX what) {
    if (GameControl::is_in_lobby()) Qop_TopView::deleteShortFloating(GetUserSeeString(what));
    if (GameControl::is_in_stage()) QopStageTop::deleteShortFloating(GetUserSeeString(what));
}

// If the pop is busy nothing is paid and the state stays Yet, so a later call can try again. While
// the state is Unknown only KILL_50_ZOMBIE could be paid, as the one row without gems.
bool UserAchieve::JustUnlock_n_RewardRightNow(IDX what) {
    switch (GetRewardState(what)) {
        case RewardState::Yet: unlock_at_service(what, nullptr); return rewardRightNow(what);
        // Without the service nothing would stop the gems from being paid again.
        case RewardState::Unknown: return achievement(what)._reward_gem == 0 && rewardRightNow(what);
        default: return false;
    }
}

// ---- Pending rewards ----

void UserAchieve::LoadDiskPendingRewards() {
    // Cleared first, so that loading again makes no duplicates. A key counts by being there; its
    // value is not read.
    _list_need_reward.clear();
    for (const Achievement& entry : all_achievements) {
        if (Prefs::has(pending_key(entry.idx))) _list_need_reward.push_back(entry.idx);
    }
}

IDX UserAchieve::GetPendingReward() { return _list_need_reward.empty() ? IDX::None : _list_need_reward.front(); }

void UserAchieve::saveDiskPendingReward(IDX what) {
    // Marked at once, so that further kill reports in this run don't unlock it again while the
    // reward waits to be paid.
    _already_reward.at(to_int(what)) = true;
    Prefs::set_int(pending_key(what), 1);
    // Two unlocks may be on their way before the first answer arrives. The second answer must not
    // add a second entry.
    if (std::ranges::count(_list_need_reward, what) == 0) _list_need_reward.push_back(what);
}

void UserAchieve::deleteDiskPendingReward(IDX what) {
    _already_reward.at(to_int(what)) = true;
    Prefs::erase(pending_key(what));
    std::erase(_list_need_reward, what);
}

// ---- Paying ----

bool UserAchieve::rewardNow_atTop(IDX what, Callback<void()> closed_func) {
    if (!is_got_pop_free()) return false;
    pay(what, closed_func);
    return true;
}

bool UserAchieve::rewardRightNow(IDX what) {
    if (!is_got_pop_free()) return false;
    // Has to be read before the page changes, because got_pop_finished relies on it to know
    // whether to bring the stage page back.
    _return_to_stage = VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE);
    if (_return_to_stage) VornUI::Instance()->changeCurPage(VornView::TYPE::EMPTY_STAGE);
    pay(what, Callback<void()>::unowned(got_pop_finished));
    return true;
}

void UserAchieve::pay(IDX what, Callback<void()> closed_func) {
    // Comes before the payment, so that GetPendingReward no longer offers this reward once paying
    // has begun. It also flags rewards that were never pending, such as those of a lesson.
    deleteDiskPendingReward(what);
    std::string text = GetUserSeeString(what);
    Icon icon;
    const auto reward = GetUserReward(what);
    // GetUserReward lists coins before gems, hence the reversed walk. The icon of the last part
    // paid is the one shown, so a row with both would show the coin's.
    for (auto part = reward.rbegin(); part != reward.rend(); ++part) {  // gems first
        const WealthReward paid = pay_wealth(*part);
        text += "\n\n" + paid.text;
        icon = paid.icon;
    }
    show_reward(localized("R_ACHIEVE"), text, icon, closed_func);
}

void UserAchieve::got_pop_finished() {
    // The exchange clears the flag, so a later reward paid outside the stage page doesn't switch
    // to it. The page is back before the runner moves on to its tutorial check.
    if (std::exchange(_return_to_stage, false)) VornUI::Instance()->changeCurPage(VornView::TYPE::STAGE);
    if (GameControl::is_in_lobby()) {
        VornTop::Instance()->startChangeStateAfter(VornTop::State::CheckTutorial, 1.f);
    } else if (GameControl::is_in_stage()) {
        VornRunner::Instance()->ChangeState(VornRunner::State::CheckTutorial);
    }
}

}  // namespace vorn
