/*
 * Lays out the cards of the gem shop, counts down their waits and trades gems for coins or
 * experience. Opening the page records whether each wait is running and works out the experience
 * rate again; `run_cards` then updates the wait labels before it looks at presses. A press on an
 * exchange card opens a question, and the payment is made in its callback through `exchange`. The
 * coin and experience cards may be absent, so each use is guarded or follows from a press on the
 * card.
 */
#include "game/screens/shop/qop_shop_page.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_wealth.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/advert_offers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/shop/shop_cards.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

void move_to_x(Ref<Component> card, float x) {
    const Vec3 position = card->object().local_position();
    card->object().set_local_position({x, position.y, position.z});
}

/// Chimes in the frame in which the wait ends.
void show_wait(Ref<TextMesh> label, float seconds, bool& was_waiting) {
    const bool is_waiting = seconds > 0.f;
    label->text = is_waiting ? QvDef::ConverToStringTime(seconds) : "";
    // With 0.5 seconds left in one call and 0 in the next, the sound plays in the second; the flag
    // is then false, so later calls stay silent.
    if (was_waiting && !is_waiting) play_sound(SoundFx::KIND::Get_add_time);
    was_waiting = is_waiting;
}

void ask_to_exchange(Ref<ExchangeCard> card, Action accepted) {
    play_sound(SoundFx::KIND::Try_AD);
    ask_to_pay({}, card->GetQuestion(), card->GetCost(), std::move(accepted));
}

bool exchange(Ref<ExchangeCard> card, Ref<VornWealth> wealth, int amount, std::string_view earned_tag) {
    // Payment comes first, so a refused one adds no wealth. The return value lets the caller act
    // on a completed trade alone.
    if (!try_to_pay(card->GetCost())) return false;
    wealth->increase_n_save_Quantity(amount);
    play_sound(SoundFx::KIND::Reward_coin);
    show_reward({}, compose(localized(earned_tag), amount), {card->sprite_name, .02f});
    return true;
}

}  // namespace

REGISTER_COMPONENT(Qop_ShopPage)

void Qop_ShopPage::set_up() {
    if (coin_card) {
        coin_card->initCard(EnvInfo::UI);
        move_to_x(coin_card, -2.f * horizontal_tab);
    }
    if (xp_card) {
        xp_card->initCard(EnvInfo::UI);
        move_to_x(xp_card, -horizontal_tab);
    }
    for (std::size_t i = 0; i < arr_gem_card.size(); ++i) {
        if (!arr_gem_card[i]) continue;
        arr_gem_card[i]->initCard(EnvInfo::UI);
        // Empty entries still count in the size and the index, so they leave a gap in the row.
        move_to_x(arr_gem_card[i], centred_x(i, arr_gem_card.size(), horizontal_tab));
    }
    tm_title->text = localized("GEM_SHOP");
    scale_to_screen(pivot_scaling);
}

void Qop_ShopPage::refresh_on_open() {
    // Both flags are set afresh on opening, so a wait that ran out while the page was closed does
    // not chime now.
    _was_gift_waiting = hub()->ad_reward_info->GetState() == ADRewardInfo::State::Disable;
    if (!xp_card) return;
    _was_xp_waiting = xp_card->getRemainTime() > 0.f;
    // The rate follows the hit-point skill, which may have risen since the last opening.
    xp_card->createPrice();
}

void Qop_ShopPage::runBackKey() { change_page(TYPE::TOP); }

void Qop_ShopPage::run_cards() {
    if (!arr_gem_card.empty() && arr_gem_card.front()) {
        show_wait(arr_gem_card.front()->tm_alpha, hub()->ad_reward_info->getRemainTime(), _was_gift_waiting);
    }
    if (xp_card) show_wait(xp_card->tm_alpha, xp_card->getRemainTime(), _was_xp_waiting);

    if (coin_card && coin_card->isPoped()) {
        ask_to_exchange(coin_card, {this, &Qop_ShopPage::exchange_for_coins});
    } else if (xp_card && xp_card->isPoped()) {
        ask_for_xp();
    } else if (first_released(arr_gem_card)) {
        offer_daily_gem();
    }
}

void Qop_ShopPage::ask_for_xp() {
    // `run_cards` has just updated both the flag and the label, so the notice can reuse the
    // label's text.
    if (_was_xp_waiting) return xp_card->showRemainTime_pop(xp_card->tm_alpha->text);
    ask_to_exchange(xp_card, {this, &Qop_ShopPage::exchange_for_xp});
}

void Qop_ShopPage::exchange_for_coins() {
    exchange(coin_card, DontDestroyRes::MY_COIN, coin_card->GetEarnCoin(), "EARN_COIN");
}

void Qop_ShopPage::exchange_for_xp() {
    // The day's wait starts only after a completed trade.
    if (exchange(xp_card, DontDestroyRes::MY_XP, xp_card->GetEarnXP(), "EARN_XP")) xp_card->saveDiskTime();
}

}  // namespace vorn
