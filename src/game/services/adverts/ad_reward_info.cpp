/*
 * Draws a weighted row from the reward table and pays it as coins, a gem, ammunition or buff time,
 * and keeps the record of the daily gift. SetFirst must run first, since it finds the coin and gem
 * rows and loads the stored gem weight and the count of gemless draws. A draw recomputes the gem's
 * weight, rolls, and updates that stored state; the pay-out then opens the reward pop with the
 * caller's callback. Rewards that cannot be given turn into coins.
 */
#include "game/services/adverts/ad_reward_info.h"

#include "engine/storage/prefs.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/services/saves/file_io.h"
#include "game/services/saves/user_data_manager.h"
#include "game/services/wealth_reward.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

using Item = VornItem::KIND;
using Closed = Callback<void()>;

constexpr float thumbnail_scale = 0.03f;

void pay_and_show(const ItemNeed& amount, Closed closed) {
    // The wealth is paid before the pop opens, and the pop's text and icon come from that payment.
    const WealthReward paid = pay_wealth(amount);
    show_reward("", paid.text, paid.icon, closed);
}

}  // namespace

REGISTER_COMPONENT(ADRewardInfo)

int ADRewardInfo::DICE_INFO::GetQuantity() const {
    if (quantity.empty()) return 1;
    // With {5, 10} this gives 5 to 9. Entries after the second are ignored.
    return quantity.size() == 1 ? quantity[0] : Rng::integer(quantity[0], quantity[1]);
}

void ADRewardInfo::SetFirst(double date_time) {
    _reward_time_one_day = date_time;
    _paid_days.load(date_time);
    // These are places in dice_info, not copies, so rows must not be added before them, removed or
    // reordered afterwards.
    _default_coin_info = last_row_of(Item::COIN);
    _gem_info = last_row_of(Item::GEM);
    loadDiskRndReward();
    // The loaded time has to be in place before it is bounded.
    bound_times();
    if (!_gem_info) Log::error("[NEED] gem info!!");
    if (!_default_coin_info) Log::error("[NEED] coin info!!");
    if (_gem_start_dice <= 0) Log::error("[NEED] _gem_start_dice ({}", _gem_start_dice);
}

std::optional<std::size_t> ADRewardInfo::last_row_of(Item kind) const {
    // The test comes before the decrement, so row 0 is still looked at and the unsigned index does
    // not wrap inside the loop. Three rows are visited as 2, 1, 0, and the last match in the table
    // wins.
    for (std::size_t row = dice_info.size(); row-- > 0;) {
        if (dice_info[row].item_kind == kind) return row;
    }
    return std::nullopt;
}

void ADRewardInfo::loadDiskRndReward() {
    // Starting from now means that a missing or unusable stored time begins a fresh term.
    _gem_factor_reset_time = WallClock::now_ms();
    if (const auto text = Prefs::find_text(TAG_INFO_RAND_REWARD)) {
        auto fields = split(*text, ',');
        // Makes sure that fields[1] exists when the stored text has no comma. A factor that cannot
        // be parsed becomes 1.
        fields.resize(2);
        if (const auto time = parse_double(fields[0]); time && FileIO::is_date(*time)) _gem_factor_reset_time = *time;
        _cur_gem_factor = parse_float(fields[1]).value_or(1.f);
    }
    // A stored count above the limit is cut to 10, which makes the next draw without a gem give
    // one.
    _no_zam_count = std::min(Prefs::get_int(TAG_INFO_RAND_REWARD_NO_GEM), MAX_NO_ZAM);
}

void ADRewardInfo::bound_times() {
    // The gem's weight counts from a moment gone by.
    if (const double reset = FileIO::bounded_end(_gem_factor_reset_time, 0.0); reset < _gem_factor_reset_time) {
        _gem_factor_reset_time = reset;
        saveDiskRndReward();
    }
}

void ADRewardInfo::saveDiskRndReward() const {
    Prefs::set_text(TAG_INFO_RAND_REWARD, compose("{0},{1}", _gem_factor_reset_time, _cur_gem_factor));
}

// ---- The daily gift ----

// The claims are kept once their day is over, so that a clock set back to such a day still finds it.
float ADRewardInfo::getRemainTime() { return _paid_days.seconds_to_wait(); }

void ADRewardInfo::SaveOneDayRewardNow() {
    // The same moment goes into the list of paid days and the player data; deleteDiskOneDayReward
    // clears both together, too.
    _reward_time_one_day = _paid_days.pay_now();
    UserDataManager::Instance()->SaveDiskOneDayReward(_reward_time_one_day);
}

void ADRewardInfo::deleteDiskOneDayReward() {
    _reward_time_one_day = 0.0;
    _paid_days.forget();
    UserDataManager::Instance()->SaveDiskOneDayReward(_reward_time_one_day);
}

void ADRewardInfo::showRemainTime_pop(const std::string& str_remain_time, Closed closed_func) {
    refuse_with_notice({}, compose(localized("AD_NEXT_TIME"), str_remain_time), closed_func);
}

void ADRewardInfo::showRemainTime_pop(float remain_time) {
    showRemainTime_pop(QvDef::ConverToStringTime(remain_time), nullptr);
}

// ---- The draw ----

int ADRewardInfo::calculateGemDice() {
    bound_times();
    // The times are in milliseconds and the term in seconds. Once it is over, the new term starts
    // now rather than at the end of the old one.
    if (static_cast<float>(WallClock::now_ms() - _gem_factor_reset_time) / 1000.f > _GEM_FACTOR_RESET_TERM) {
        _gem_factor_reset_time = WallClock::now_ms();
        _cur_gem_factor = 1.f;
        saveDiskRndReward();
    }
    // A start weight of 15 and a factor of 0.8 give 12.
    return round_to_int(_cur_gem_factor * static_cast<float>(_gem_start_dice));
}

void ADRewardInfo::multiplyGemFactor() {
    _cur_gem_factor *= _gem_multi_factor;
    saveDiskRndReward();
}

int ADRewardInfo::getTotalRandomReward() const {
    double total = 0.0;  // the gem's weight comes from a stored factor, and may be anything
    for (const DICE_INFO& row : dice_info) total += row.dice;
    return truncate_to_int(total);
}

std::optional<ADRewardInfo::DICE_INFO> ADRewardInfo::roll_table() const {
    // With weights 50, 15 and 35 the roll is 0 to 99. A roll of 60 goes to 10 after the first row
    // and to -5 after the second, which is drawn. The wide type leaves room for subtracting large
    // weights.
    std::int64_t roll = Rng::integer(0, std::max(getTotalRandomReward(), 0));
    for (const DICE_INFO& row : dice_info) {
        roll -= row.dice;
        if (roll < 0) return row;
    }
    // Reached when no weight took up the roll, for example when all are zero; the last row then
    // stands in.
    return dice_info.empty() ? std::nullopt : std::optional(dice_info.back());
}

std::optional<ADRewardInfo::DICE_INFO> ADRewardInfo::DiceRandomReward() {
    // The weight is written into the table just before the roll, because both the total and the
    // walk read it from there.
    if (_gem_info) dice_info[*_gem_info].dice = calculateGemDice();
    const auto row = roll_table();
    if (row && row->item_kind == Item::GEM) {
        multiplyGemFactor();
        return row;
    }
    // After nine draws without a gem the tenth raises the count to 10 and returns the gem row
    // whatever was rolled. The count is not cleared here but in Get_one_gem, so a drawn gem has to
    // be paid through that method.
    if (++_no_zam_count >= MAX_NO_ZAM && _gem_info) return dice_info[*_gem_info];
    Prefs::set_int(TAG_INFO_RAND_REWARD_NO_GEM, _no_zam_count);
    return row;
}

// ---- Pay-outs ----

void ADRewardInfo::pay_random_reward(Closed closed_func) {
    // False means that nothing was paid and no pop opened, so the coins cannot come on top of
    // another reward.
    if (!pay_drawn_reward(closed_func)) Get_random_coin(closed_func);
}

bool ADRewardInfo::pay_drawn_reward(Closed closed_func) {
    // Drawing already changes the stored count or factor, so it must happen once per reward.
    const auto row = DiceRandomReward();
    if (!row) return false;
    switch (row->item_kind) {
        case Item::COIN: Get_random_coin(closed_func, row->GetQuantity()); break;
        // The gem row's quantity is not used; a gem draw pays one.
        case Item::GEM: Get_one_gem(closed_func); break;
        case Item::UNKNOWN: Get_buff(closed_func, row->buff_kind, row->add_time); break;
        default: Get_bullet_item(closed_func, row->item_kind, row->GetQuantity()); break;
    }
    return true;
}

void ADRewardInfo::Get_one_gem(Closed closed_func) {
    // The count is cleared in memory and in the prefs, so that a restart does not bring the old
    // streak back.
    _no_zam_count = 0;
    Prefs::erase(TAG_INFO_RAND_REWARD_NO_GEM);
    pay_and_show({Item::GEM, 1}, closed_func);
}

void ADRewardInfo::Get_random_coin(Closed closed_func, int quantity) {
    pay_and_show({Item::COIN, quantity}, closed_func);
}

void ADRewardInfo::Get_random_coin(Closed closed_func) {
    Get_random_coin(closed_func, _default_coin_info ? dice_info[*_default_coin_info].GetQuantity() : 0);
}

void ADRewardInfo::Get_bullet_item(Closed closed_func, Item item_kind, int quantity) {
    // The cast gives null for an item that is not ammunition, and the coin row's amount is paid
    // instead.
    const auto bullet = DontDestroyRes::Instance()->searchItemInfo(item_kind).as<VornBullet>();
    if (!bullet) {
        Log::error("What's this? {}", enum_name(item_kind));
        return Get_random_coin(closed_func);
    }
    bullet->increase_n_save_Quantity(quantity);
    play_sound(SoundFx::KIND::Get_add_time);
    show_reward("", compose(localized("EARN_BULLET"), bullet->item_name(), quantity),
                {bullet->thumb_sprite_name(), thumbnail_scale}, closed_func);
}

void ADRewardInfo::Get_buff(Closed closed_func, VornBuff::KIND buff_kind, float add_time) {
    const auto hub = DontDestroyRes::Instance();
    const auto buff = hub->searchBuff(buff_kind);
    if (!buff) Log::error("What's this? {}", enum_name(buff_kind));
    // The null test must stay first, as the second half uses the buff. A buff that refuses the
    // time is replaced by coins, and returning here keeps the callback with a single pop.
    if (!buff || buff->AddRandomTypeNow(add_time) != VornBuff::RET::SUCCESS) return Get_random_coin(closed_func);
    hub->setPlayerSpecToMax();
    play_sound(SoundFx::KIND::Get_random_buff);
    show_reward(buff->buff_name(), buff->GetUserSeeReward(add_time), {buff->sprite_large, large_icon_scale},
                closed_func);
}

}  // namespace vorn
