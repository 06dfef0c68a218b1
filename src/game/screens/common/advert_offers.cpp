/*
 * Offers rewards for watching a video. offer_daily_gem checks the waiting time and passes its
 * payout to offer_advert, which asks the player and, on consent, leads to watch_advert, where the
 * attempt is logged and the video requested.
 */
#include "game/screens/common/advert_offers.h"

#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/services/adverts/morvath_ad.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

void watch_advert(const std::string& event, Callback<void()> watched) {
    FireBase_Analytics::TryAD(event);
    hub()->qv_AD->TryToShowADvideo(std::move(watched));
}

void offer_advert(const std::string& question, const std::string& event, Callback<void()> watched) {
    play_sound(SoundFx::KIND::Try_AD);
    // The event and callback are captured by value because the answer may come after this function
    // has returned.
    ask({}, question, {hub(), [event, watched] { watch_advert(event, watched); }}, Qop_Dialog::OK_KIND::Video);
}

void offer_daily_gem(Callback<void()> done) {
    const Ref<ADRewardInfo> rewards = hub()->ad_reward_info;
    // While time remains, only the wait is shown, and done goes to that pop instead of the
    // reward's.
    if (const float wait = rewards->getRemainTime(); wait > 0.f) {
        ADRewardInfo::showRemainTime_pop(QvDef::ConverToStringTime(wait), std::move(done));
        return;
    }
    const auto pay = [rewards, done] {
        // The day's reward is recorded before the gem is given, and both wait until the video's
        // callback runs.
        rewards->SaveOneDayRewardNow();
        rewards->Get_one_gem(done);
    };
    offer_advert(compose(localized("REWARD_AD_GEM"), 1), "try_one_day_AD", {rewards, pay});
}

}  // namespace vorn
