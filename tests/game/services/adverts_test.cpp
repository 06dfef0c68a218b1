/*
 * Runs rewarded videos, the daily gift and the random draws against a local advert service and a
 * simulated clock. A request for a video goes through hub().qv_AD to one of two providers and ends
 * in one of two callbacks, which the tests log as characters. The gift and the draws go through
 * ad_reward_info, which keeps its claims, the gem's weight and the count of draws without a gem
 * under the "ROG" and "ADreward" keys. Clock times are in milliseconds, mostly given as offsets
 * from `noon`, and a simulated time stays until the next one is set.
 */
#include <fmt/format.h>

#include "engine/platform/services/local_adverts.h"
#include "game/services/adverts/ad_adapter.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/services/adverts/morvath_ad.h"
#include "game/services/overlay/advert_placard.h"
#include "game/services/saves/file_io.h"
#include "game/services/saves/user_data_manager.h"
#include "game/ui/root/just_btn.h"
#include "support/lobby_test.h"

namespace vorn {
namespace {

using Pop = Qop_Pop::KIND;
using Provider = ADSetting::TYPE;

// Both outcomes are logged to one string, '+' for a paid video and '-' for an unpaid one, so a
// single comparison checks their number and their order.
class AdvertsTest : public LobbyTest {
protected:
    Callback<void()> note(char event) {
        // The callback holds a bare pointer to the fixture, so it must not run after the test has
        // ended.
        return Callback<void()>::unowned([this, event] { events += event; });
    }
    void ask_for_video() { hub().qv_AD->TryToShowADvideo(note('+'), note('-')); }
    static ADRewardInfo& rewards() { return *hub().ad_reward_info; }

    std::string events;
};

TEST_F(AdvertsTest, TheProvidersTakeTurnsAndPayOnlyForAWholeVideo) {
    open_lobby();
    // The third round comes back to the first provider, which shows that they alternate.
    for (const Provider provider : {Provider::REWARD_ADMOB, Provider::ZENTU_AD, Provider::REWARD_ADMOB}) {
        ask_for_video();
        EXPECT_EQ(hub().qv_AD->cur_video_type(), provider);
        run(2.5f);
        EXPECT_TRUE(shows(Pop::WAITING));
        run(1.f);
        EXPECT_FALSE(Qop_Pop::TOP_POP());
        EXPECT_FALSE(Scene::find<AdvertPlacard>());
    }
    ask_for_video();
    run(1.f);
    // Closed after one second, before the video is through, so it ends in '-' and a notice where
    // the three before it paid.
    tap(Scene::find<AdvertPlacard>()->close_button->object());
    run(4.f);
    EXPECT_TRUE(shows(Pop::JUST_NOTICE));
    dismiss_pop();
    EXPECT_FALSE(Qop_Pop::TOP_POP());
    EXPECT_EQ(events, "+++-");
}

TEST_F(AdvertsTest, AFailingOrSilentServiceEndsInANoticeAndOnlyTheSecondProviderRecovers) {
    // Set before the lobby opens, so that anything loaded on the way in fails too.
    Services::set_behaviour(Services::Which::adverts, ServiceBehaviour::fail);
    open_lobby();
    for (const auto behaviour : {ServiceBehaviour::fail, ServiceBehaviour::silent}) {
        Services::set_behaviour(Services::Which::adverts, behaviour);
        ask_for_video();
        // The notice is up at once, with no time run after the request, even when the service
        // stays silent.
        EXPECT_TRUE(shows(Pop::JUST_NOTICE));
        dismiss_pop();
        EXPECT_FALSE(Qop_Pop::TOP_POP());
    }
    EXPECT_EQ(events, "--");

    Services::set_behaviour(Services::Which::adverts, ServiceBehaviour::ok);
    run(2.f);
    EXPECT_FALSE(ADAdapter::Instance()->isReadyVideo(Provider::REWARD_ADMOB));
    EXPECT_TRUE(ADAdapter::Instance()->isReadyVideo(Provider::ZENTU_AD));
}

TEST_F(AdvertsTest, ALastResortProviderWaitsForTheOthers) {
    const auto adapter = ADAdapter::Instance();
    adapter->initRewardAdmob();
    adapter->initZentuAD();
    // The first provider is entered first, but NoOtherAds_Play holds it back while the other has a
    // video ready. Showing that video uses it up, and the choice falls to the first.
    adapter->InputPlayOrder(Provider::REWARD_ADMOB, ADSetting::PlayType::NoOtherAds_Play);
    adapter->InputPlayOrder(Provider::ZENTU_AD, ADSetting::PlayType::Play_MoveOn_Next);
    EXPECT_EQ(adapter->isReadyVideoByPlayType(), Provider::ZENTU_AD);
    adapter->showVideo(Provider::ZENTU_AD);
    EXPECT_EQ(adapter->isReadyVideoByPlayType(), Provider::REWARD_ADMOB);
}

TEST_F(AdvertsTest, AnAdvertIsForcedOnlyAfterItsStageAndItsTerm) {
    // With this save stage 0 counts as cleared and stage 1 does not, which is what the first two
    // checks turn on.
    open_lobby({{"STA", "01"}});
    MorvathAD& adverts = *hub().qv_AD;
    adverts._FORCE_SHOW_TERM = 2.f;
    adverts.need_stage_clear = {.kind = SectorKind::BEGIN_00, .stage_num = 1};
    EXPECT_FALSE(adverts.IsForceShowTime());
    adverts.need_stage_clear.stage_num = 0;
    EXPECT_TRUE(adverts.IsForceShowTime());
    ask_for_video();
    run(4.f);
    // A video has just been seen, so the term has to pass afresh, and four seconds of running are
    // not enough for a term of 2.
    EXPECT_FALSE(adverts.IsForceShowTime());
    // A term of zero turns forcing off; it does not mean that an advert is always due.
    adverts._FORCE_SHOW_TERM = 0.f;
    EXPECT_FALSE(adverts.IsForceShowTime());
}

TEST_F(AdvertsTest, TheDailyGiftRenewsAtMidnightUtc) {
    boot();
    EXPECT_EQ(rewards().GetState(), ADRewardInfo::State::Enable);
    rewards().SaveOneDayRewardNow();
    // From noon to midnight are 12 hours, or 43,200 seconds. The remaining time is in seconds
    // while the clock is in milliseconds.
    EXPECT_NEAR(rewards().getRemainTime(), 12 * 3600.f, 1.f);
    WallClock::simulate(noon + 12 * 3'600'000.0);
    EXPECT_EQ(rewards().GetState(), ADRewardInfo::State::Enable);
    EXPECT_NEAR(FileIO::LoadStringToDouble("ROG"), noon, 1000.0) << "the claim is kept past its day";
}

// A gift or a gem's lowered weight read from a copy dated in the far future, or taken under a clock that ran a year
// ahead and is set right, waits at most until its own end: the gem's weight two hours, and the gift not at all, as the
// days that it paid on are far off.
TEST_F(AdvertsTest, AClockAYearAwayDelaysTheGiftAndTheGemsWeightNoLongerThanTheirRules) {
    constexpr double hour = 3'600'000.0, year = 8760 * hour;
    boot({{"ROG", "100000000000000"}, {"ADreward", "100000000000000,0.5"}});
    rewards().dice_info = {{.item_kind = Item::GEM}};
    rewards()._gem_start_dice = 20;
    rewards()._gem_multi_factor = 0.5f;
    // The first pass uses the dates from the save. The second makes its own, claiming and drawing
    // a year ahead before the clock is set back.
    for (const bool is_stored : {true, false}) {
        SCOPED_TRACE(is_stored);
        if (!is_stored) {
            WallClock::simulate(noon + year);
            rewards().SetFirst(0.0);
            rewards().SaveOneDayRewardNow();
            // The gem is the only item to draw, so this is sure to lower its weight.
            rewards().DiceRandomReward();
        }
        WallClock::simulate(noon);
        EXPECT_EQ(rewards().GetState(), ADRewardInfo::State::Enable);
        EXPECT_EQ(rewards().calculateGemDice(), 10);
        // One second past two hours by the corrected clock, the weight is back from 20 * 0.5 = 10
        // to 20.
        WallClock::simulate(noon + 2 * hour + 1000.0);
        EXPECT_EQ(rewards().calculateGemDice(), 20);
    }
}

// The days that the gift paid on, as a save holds them: one from before the list still counts the day of its last
// claim, and the list keeps the seven latest claims, each once, however its stored text reads.
TEST_F(AdvertsTest, TheGiftRemembersTheDayOfEachOfItsLastSevenClaims) {
    constexpr double hour = 3'600'000.0, day = 24 * hour;
    // Whole days since the epoch: the division drops the half day that noon adds.
    const std::int64_t today = static_cast<std::int64_t>(noon / day);
    // Every other day back from `first` ago, `count` of them, latest first.
    const auto days_back = [&](int first, int count) {
        std::vector<std::int64_t> days;
        // Steps of two leave a free day between claims. For example, (0, 8) gives today and 2, 4
        // and so on up to 14 days ago.
        for (int back = first; days.size() < static_cast<std::size_t>(count); back += 2) days.push_back(today - back);
        return fmt::to_string(fmt::join(days, ","));
    };
    // Both keys are erased first, so a case that stores only one of them does not inherit the
    // other from the case before.
    const auto load = [&](const Prefs::Values& save) {
        Prefs::erase("ROG");
        Prefs::erase("ROG_days");
        store(save);
        UserDataManager::Instance()->LoadAllFromDisk();
        rewards().SetFirst(UserDataManager::Instance()->GetRewardOneDay());
    };
    // Takes an offset from noon and leaves the clock there, so a test that then claims has to set
    // the time again.
    const auto is_free_on = [&](double clock) {
        WallClock::simulate(noon + clock);
        return rewards().GetState() == ADRewardInfo::State::Enable;
    };
    boot();

    {
        SCOPED_TRACE("a save from before the list, claimed this morning");
        load({{"ROG", std::to_string(static_cast<std::int64_t>(noon - 2 * hour))}});
        EXPECT_FALSE(is_free_on(0.0));
        EXPECT_TRUE(is_free_on(12 * hour));
    }
    {
        SCOPED_TRACE("today seven times over, and a claim of six days ago");
        // If the repeats were counted singly, the seven places would be full of today and the
        // claim of six days ago would be lost.
        load({{"ROG_days", fmt::format("{0},{0},{0},{0},{0},{0},{0},{1}", today, today - 6)}});
        EXPECT_FALSE(is_free_on(-6 * day));
    }
    {
        SCOPED_TRACE("eight claims stored: the oldest is forgotten");
        // The eighth entry, 14 days ago, is dropped, and the seventh, 12 days ago, is kept.
        load({{"ROG_days", days_back(0, 8)}});
        EXPECT_FALSE(is_free_on(-12 * day));
        EXPECT_TRUE(is_free_on(-14 * day));
    }
    {
        SCOPED_TRACE("seven claims stored, and one more today");
        load({{"ROG_days", days_back(2, 7)}});
        EXPECT_FALSE(is_free_on(-14 * day));
        // The last check left the clock 14 days back, and the claim must fall on today.
        WallClock::simulate(noon);
        rewards().SaveOneDayRewardNow();
        EXPECT_FALSE(is_free_on(-12 * day));
        EXPECT_TRUE(is_free_on(-14 * day));
        // The new claim goes to the front and pushes out the oldest, leaving today and 2 to 12
        // days ago.
        EXPECT_EQ(Prefs::get_text("ROG_days"), fmt::format("{},{}", today, days_back(2, 6)));
    }
}

TEST_F(AdvertsTest, TheTenthDrawWithoutAGemGivesOne) {
    // A factor of 0 takes away the gem's weight, so neither draw can give one by chance. They
    // raise the count from 7 to 9, and the tenth draw gives the gem regardless and erases the
    // count.
    boot({{"ADreward", "1700049600000,0"}, {"ADreward_no", 7}});
    EXPECT_NE(rewards().DiceRandomReward()->item_kind, Item::GEM);
    EXPECT_NE(rewards().DiceRandomReward()->item_kind, Item::GEM);
    EXPECT_EQ(Prefs::get_int("ADreward_no"), 9);
    rewards().pay_random_reward(nullptr);
    EXPECT_EQ(count(Item::GEM), 1);
    EXPECT_FALSE(Prefs::has("ADreward_no"));
}

TEST_F(AdvertsTest, EachGemDrawnLowersTheGemsWeightForTwoHours) {
    // A missing factor counts as 1, so the weight starts at the full 20. The draw then stores 0.5,
    // and 20 * 0.5 = 10.
    boot({{"ADreward", "1700049600000"}});  // without a factor
    rewards().dice_info = {{.item_kind = Item::GEM}};
    rewards()._gem_start_dice = 20;
    rewards()._gem_multi_factor = 0.5f;
    rewards().SetFirst(0.0);
    EXPECT_EQ(rewards().calculateGemDice(), 20);
    rewards().DiceRandomReward();
    EXPECT_EQ(rewards().calculateGemDice(), 10);
    EXPECT_EQ(Prefs::get_text("ADreward"), "1700049600000,0.5");
    WallClock::simulate(noon + 7'201'000.0);
    EXPECT_EQ(rewards().calculateGemDice(), 20);
}

TEST_F(AdvertsTest, WhatCannotBePaidIsMadeUpForInCoins) {
    open_lobby({{"BUF-0", 255}});
    std::erase(hub().buff_arrs, DontDestroyRes::Buff_CHEETAH);
    const std::function<void()> pay_outs[] = {
        [&] { rewards().Get_buff(note('.'), VornBuff::KIND::Eagle, 60.f); },    // full
        [&] { rewards().Get_buff(note('.'), VornBuff::KIND::Cheetah, 60.f); },  // missing
        [&] { rewards().Get_bullet_item(note('.'), static_cast<Item>(111), 5); },
        [&] { rewards().Get_bullet_item(note('.'), Item::PISTOL_00, 5); },
    };
    for (const auto& pay_out : pay_outs) {
        // Counted afresh for each pay-out, as only the growth matters and not the amount.
        const int coins = count(Item::COIN);
        pay_out();
        dismiss_pop();
        EXPECT_GT(count(Item::COIN), coins);
    }
    // Each callback still ran exactly once, although what was asked for was replaced by coins.
    EXPECT_EQ(events, "....");
}

}  // namespace
}  // namespace vorn
