#pragma once

#include "game/combat/progression/vorn_buff.h"
#include "game/services/saves/paid_days.h"

namespace vorn {

/// Decides and pays what a watched advert gives: the daily gem, or a draw from the reward table.
class ADRewardInfo : public Component {
    COMPONENT(ADRewardInfo, Component)

    ENUM(State, Enable, Disable);

    struct DICE_INFO {
        int dice = 0;                                        // weight; the gem row's is worked out at every draw
        VornItem::KIND item_kind = VornItem::KIND::UNKNOWN;  // coin, gem or ammunition; UNKNOWN makes it a buff
        std::vector<int> quantity{0, 0};  // none: 1; one: that many; two: from the first to below the second
        VornBuff::KIND buff_kind = VornBuff::KIND::UNKNOWN;
        float add_time = 600.f;  // seconds of the buff
        FIELDS(dice, item_kind, quantity, buff_kind, add_time)

        int GetQuantity() const;
    };

    /// The draw that would be this many in a row without a gem gives one.
    static constexpr int MAX_NO_ZAM = 10;
    static constexpr std::string_view TAG_INFO_RAND_REWARD = "ADreward";
    static constexpr std::string_view TAG_INFO_RAND_REWARD_NO_GEM = "ADreward_no";
    /// The days on which the daily gift paid, beside its last time in the player data.
    static constexpr std::string_view TAG_PAID_DAYS = "ROG_days";

    int _gem_start_dice = 15;
    float _gem_multi_factor = 1.f;          // each gem drawn scales the gem's weight by this...
    float _GEM_FACTOR_RESET_TERM = 7200.f;  // ...until this many seconds have passed
    std::vector<DICE_INFO> dice_info;       // needs a coin row and a gem row
    FIELDS(_gem_start_dice, _gem_multi_factor, _GEM_FACTOR_RESET_TERM, dice_info)

    /// `date_time` is when the daily gift was last taken, in Unix milliseconds.
    void SetFirst(double date_time);

    // ---- The daily gift, which renews at midnight UTC ----
    State GetState() { return getRemainTime() > 0.f ? State::Disable : State::Enable; }
    /// In seconds; 0 when it is due.
    float getRemainTime();
    void SaveOneDayRewardNow();
    void deleteDiskOneDayReward();
    static void showRemainTime_pop(const std::string& str_remain_time, Callback<void()> closed_func);
    static void showRemainTime_pop(float remain_time);

    // ---- The draw ----
    std::optional<DICE_INFO> DiceRandomReward();
    int calculateGemDice();
    int getTotalRandomReward() const;
    void multiplyGemFactor();

    // ---- Pay-outs: each opens the got pop. What cannot be paid is made up for in coins. ----
    /// Draws a row and pays it.
    void pay_random_reward(Callback<void()> closed_func);
    /// The same, paying nothing and false when no row is drawn.
    bool pay_drawn_reward(Callback<void()> closed_func);
    void Get_one_gem(Callback<void()> closed_func);
    void Get_random_coin(Callback<void()> closed_func, int quantity);
    /// The coin row's amount.
    void Get_random_coin(Callback<void()> closed_func);
    void Get_bullet_item(Callback<void()> closed_func, VornItem::KIND item_kind, int quantity);
    void Get_buff(Callback<void()> closed_func, VornBuff::KIND buff_kind, float add_time);

private:
    void loadDiskRndReward();
    void saveDiskRndReward() const;
    void bound_times();
    std::optional<std::size_t> last_row_of(VornItem::KIND kind) const;
    std::optional<DICE_INFO> roll_table() const;

    int _no_zam_count = 0;
    double _reward_time_one_day = 0.0;
    PaidDays _paid_days{std::string(TAG_PAID_DAYS)};
    std::optional<std::size_t> _gem_info;  // places in the table
    std::optional<std::size_t> _default_coin_info;
    float _cur_gem_factor = 1.f;
    double _gem_factor_reset_time = 0.0;  // Unix milliseconds
};

}  // namespace vorn
