/*
 * Pays a reward in coins or gems: raises and saves the player's quantity, plays the matching sound
 * and returns the text and icon to show.
 */
#include "game/services/wealth_reward.h"

#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

WealthReward pay_wealth(const ItemNeed& amount) {
    // Each kind other than GEM is paid as coins.
    const bool is_gem = amount.kind == VornItem::KIND::GEM;
    const auto wealth = is_gem ? DontDestroyRes::MY_GEM : DontDestroyRes::MY_COIN;
    wealth->increase_n_save_Quantity(amount.quantity);
    play_sound(is_gem ? SoundFx::KIND::Reward_gem : SoundFx::KIND::Reward_coin);
    return {compose(localized(is_gem ? "EARN_PRISM" : "EARN_COIN"), amount.quantity),
            {wealth->sprite_large, large_icon_scale}};
}

}  // namespace vorn
