/*
 * Tests what the lobby keeps between battles: wealth, weapon and skill levels, buffs, dungeon
 * timers and death penalties. Most tests boot with chosen stored values, act through the hub or
 * its static members, and then read both the live object and the stored key, so that a change
 * which is not saved shows up. Timer tests move a simulated clock instead of waiting. Boot must
 * come before the hub is used, and the clock must be set before a timer is charged or read.
 */
#include "game/combat/progression/player_death_info.h"
#include "game/combat/weapons/weapon.h"
#include "game/services/saves/file_io.h"
#include "support/lobby_test.h"

namespace vorn {
namespace {

using Hub = DontDestroyRes;
using Price = std::vector<ItemNeed>;

class ProgressionTest : public LobbyTest {
protected:
    static void set_wealth(int xp, int coins, int gems) {
        Hub::MY_XP->setQuantity(xp);
        Hub::MY_COIN->setQuantity(coins);
        Hub::MY_GEM->setQuantity(gems);
    }
    // The clock counts in milliseconds, so minute 6 is noon plus 360,000. Negative minutes lie
    // before noon.
    static void set_minute(int minute) { WallClock::simulate(noon + minute * 60'000.0); }
};

TEST_F(ProgressionTest, WealthStaysWithinItsBoundsAndIsStoredAtOnce) {
    boot({{"COI", 2147483640}});
    // 2147483640 + 100 does not fit an int, so the sum must stop at 2147483647 and not wrap to a
    // negative number.
    Hub::MY_COIN->increase_n_save_Quantity(100);
    EXPECT_EQ(Prefs::get_int("COI"), 2147483647);
    Hub::MY_GEM->decrease_n_save_Quantity(3);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Prefs::get_int("ZAM", -1), 0);
}

TEST_F(ProgressionTest, AWeaponsLevelSetsItsDamageStarsAndPrice) {
    boot();
    const auto gun = weapon(Item::ASSULT_RF_00);
    gun->target_level = 9;
    gun->max_upgrade_level = 3;
    gun->add_damage_factor = 0.5f;
    gun->weapon_shot_info->FIRE_COUNT_PER_ROUND = 7;
    EXPECT_EQ(gun->getDamageByApplyLevel_n_CountPerRound(), 0.428f);
    EXPECT_EQ(gun->GetCostToUpgrade(), (Price{{Item::XP, 600}, {Item::COIN, 1600}}));

    gun->increase_n_save_Quantity(5);
    // The fourth upgrade meets max_upgrade_level 3 and changes nothing, so the level stored below
    // is 3.
    for (int time = 0; time < 4; ++time) gun->upgrade_n_save();
    EXPECT_EQ(gun->damage_per_one_bullet(), 0.508f);
    EXPECT_EQ(gun->CalculateStar().number, 4);
    EXPECT_EQ(gun->GetCostToUpgrade(), (Price{{Item::XP, 640}, {Item::COIN, 3100}, {Item::GEM, 2}}));

    gun->increase_n_save_Quantity(1);  // found again
    // After gains of 5 and then 1 the stored quantity is 1, and finding the weapon again leaves
    // its upgrade level alone.
    EXPECT_EQ(Prefs::get_int("ITM-400"), 1);
    EXPECT_EQ(Prefs::get_int("ITU-400"), 3);
}

TEST_F(ProgressionTest, ALevelUpIsCheckedInOrderAndPaidWholeOrNotAtAll) {
    using RET = VornSkill::RET;
    using Skill = VornSkill::KIND;
    struct Case {
        Skill skill;
        int hp_level, other_levels;
        int xp, coins, gems;
        RET result;
    };
    // Each failing row passes the checks before its own. The first has no wealth at all, yet
    // reports the level limit. An HP level of 7 is refused with the others at 3 but gets as far as
    // the price with them at 4, where 119 XP is one short of 120. The successes come last because
    // the game boots only once: a level stored by an earlier row would upset the expected 0 of a
    // later one for the same skill.
    const Case cases[] = {
        {Skill::HP, 9999, 0, 0, 0, 0, RET::MAX_LEVEL},
        {Skill::AIM, 5, 5, 999, 999, 9, RET::NEED_HP_LEVEL},
        {Skill::HP, 7, 3, 999, 999, 9, RET::NEED_SKILL_LEVEL},
        {Skill::HP, 7, 4, 119, 0, 0, RET::XP_LESS},
        {Skill::HP, 8, 8, 120, 999, 2, RET::NEED_GEM},
        {Skill::SPEED, 9, 8, 120, 299, 9, RET::NEED_COIN},
        {Skill::HP, 8, 8, 120, 0, 3, RET::SUCCESS},
        {Skill::SPEED, 9, 8, 120, 300, 0, RET::SUCCESS},
    };
    boot();
    for (const Case& test : cases) {
        SCOPED_TRACE(enum_name(test.result));
        for (const auto skill : hub().skill_arrs) skill->setCurLevel(test.other_levels);
        // HP is set after the loop, so that its own level wins over the one given to the whole
        // list.
        Hub::Skill_HP->setCurLevel(test.hp_level);
        set_wealth(test.xp, test.coins, test.gems);

        EXPECT_EQ(hub().searchSkill(test.skill)->tryToLevelUp(), test.result);
        const bool is_paid = test.result == RET::SUCCESS;
        // The successful rows hold exactly the price, so paying leaves 0. A refusal must leave the
        // sum untouched, with no part of the price taken.
        EXPECT_EQ(count(Item::XP) + count(Item::COIN) + count(Item::GEM),
                  is_paid ? 0 : test.xp + test.coins + test.gems);
        // Both successes start from level 8, hence the 9. A refused skill has no stored level and
        // reads as 0.
        EXPECT_EQ(Prefs::get_int(fmt::format("SKI-{}", to_int(test.skill))), is_paid ? 9 : 0);
    }
}

TEST_F(ProgressionTest, ShownNumbersFollowSinglePrecision) {
    boot();
    const std::tuple<int, const char*, int> cases[] = {
        {0, "1000", 31}, {1, "1062", 31}, {13, "2496", 48}, {18, "4000", 61}};
    for (const auto& [level, hp, bonus_xp] : cases) {
        Hub::Skill_HP->setCurLevel(level);
        EXPECT_EQ(Hub::Skill_HP->GetUserSeeOnlySkillString(), hp);
        EXPECT_EQ(Hub::Skill_HP->GetBonusXP(), bonus_xp);
    }
}

TEST_F(ProgressionTest, TheSpeedBandsDecideTheGaits) {
    const auto speed = make<VornSkill_SPEED>(
        "VornSkill_SPEED: {stop_speed: 0.25, walk_min: 0.5, walk_max: 1, run_min: 1.5, run_max: 2}");
    // The rows fit value times slow_factor: 0.2 is below stop_speed, so there is no gait, while
    // 0.25 reaches it and the walk shows walk_min. At 3 x 0.5 = 1.5 the run begins, and the walk
    // shows walk_max x 0.5. At 5 x 0.5 = 2.5 the run is beyond run_max, so it shows 2 x 0.5 = 1.
    const std::tuple<float, float, const char*, Smile> cases[] = {
        {0.2f, 1.f, "X, X", Smile::Bad},         {0.25f, 1.f, "0.5 / X", Smile::Bad},
        {2.f, 0.5f, "1 / X", Smile::Bad},        {2.f, 1.f, "1 / 2", Smile::NotBad},
        {3.f, 0.5f, "0.5 / 1.5", Smile::NotBad}, {5.f, 0.5f, "0.5 / 1", Smile::Happy}};
    for (const auto& [value, slow_factor, shown, smile] : cases) {
        // The lambda takes its own copy of value, as the callback stays on the component after
        // this pass of the loop.
        speed->callback_calculate_spce_func = {speed, [value = value] { return value; }};
        speed->calculateSpec(slow_factor);
        EXPECT_EQ(speed->GetUserSeeFinalString(), shown);
        EXPECT_EQ(speed->smile(), smile);
    }
}

TEST_F(ProgressionTest, ABuffIsCappedAndStoresItsWholeMinutes) {
    boot({{"BUF-0", 250}});
    VornBuff& buff = *Hub::Buff_EAGLE;
    const int price = buff.normal_type.cost.at(0).quantity;
    EXPECT_EQ(buff.tryNormalTypeNow(), VornBuff::RET::NEED_COIN);
    // Coins for two purchases are given, so the refusal at full time can be seen to cost nothing:
    // one price is left.
    set_wealth(0, 2 * price, 0);
    EXPECT_EQ(buff.tryNormalTypeNow(), VornBuff::RET::SUCCESS);
    EXPECT_EQ(buff.tryNormalTypeNow(), VornBuff::RET::FULL_TIME);
    EXPECT_EQ(count(Item::COIN), price);
    // The buff started at 250 minutes, so this purchase is cut off at the limit of 255.
    EXPECT_EQ(Prefs::get_int("BUF-0"), 255);

    using Result = VornBuff::DecreaseResult;
    buff.setRemainSec(61.f);
    // Minutes are stored rounded up: 61 - 0.5 = 60.5 seconds gives 2, and 59.5 gives 1. OffNow is
    // reported once, at the step that reaches zero, and KeepOff after that.
    const std::tuple<float, Result, int> steps[] = {
        {0.5f, Result::KeepOn, 2}, {1.f, Result::KeepOn, 1}, {60.f, Result::OffNow, 0}, {1.f, Result::KeepOff, 0}};
    for (const auto& [seconds, result, minutes] : steps) {
        EXPECT_EQ(buff.decrease_remain_Time(seconds), result);
        EXPECT_EQ(Prefs::get_int("BUF-0"), minutes);
    }
}

TEST_F(ProgressionTest, TheDungeonsOpenWithTheirStagesAndShareOneTimer) {
    boot({{"STA", "03"}});
    EXPECT_EQ(hub().unlimit_play_info.GetState(), DungeonState::Lock);
    set_minute(0);
    BasePlayerInfo::Add_WhenEnterDungeon();
    EXPECT_EQ(hub().treasure_play_info.GetState(), DungeonState::Enable);
    BasePlayerInfo::Add_WhenEnterDungeon();
    EXPECT_EQ(hub().treasure_play_info.GetState(), DungeonState::Disable);
    EXPECT_EQ(BasePlayerInfo::getRemainTime(), 360.f);
    EXPECT_EQ(Prefs::get_text("VornUnlimit"), "1700051160000");

    // The wait for an entry ends before the stored time does: at minute 6 the dungeon is open
    // again while the key remains, and at minute 26 the key is gone too.
    for (const int minute : {6, 26}) {
        set_minute(minute);
        EXPECT_EQ(hub().treasure_play_info.GetState(), DungeonState::Enable);
        EXPECT_EQ(Prefs::has("VornUnlimit"), minute < 26);
    }
}

TEST_F(ProgressionTest, ADeathPenaltyRunsOutOrIsPaidOff) {
    boot();
    PlayerDeathInfo& death = *hub().player_death_info;
    set_minute(0);
    death.AddDeathNow();
    death.AddDeathNow();
    EXPECT_EQ(death.GetCurrentNum(death.getRemainTime()), 2);
    EXPECT_EQ(death.LoadDisk(), GameControl::Where::TopDungeon);
    // Two deaths have run out by minute 20, and loading then also removes both stored keys.
    set_minute(20);
    EXPECT_EQ(death.LoadDisk(), GameControl::Where::Top);
    EXPECT_FALSE(Prefs::has("VornDeathT") || Prefs::has("VornDeathW"));

    death.AddDeathNow();
    EXPECT_EQ(death.tryDeleteNow(false), PlayerDeathInfo::RET::NEED_GEM);
    set_wealth(0, 0, 1);
    EXPECT_EQ(death.tryDeleteNow(false), PlayerDeathInfo::RET::SUCCESS);
    EXPECT_EQ(count(Item::GEM), 0);
    EXPECT_EQ(death.getRemainTime(), 0.f);
}

// Charged under one clock and looked at under another a year away, each timer still runs, so nothing is claimed twice,
// but no longer than its own rule allows: two entries owe at most 33 minutes, a penalty at most three deaths.
TEST_F(ProgressionTest, AClockAYearAwayLeavesEachTimerRunningNoLongerThanItsRule) {
    constexpr int year = 525'600;  // minutes
    // In both pairs the clock is looked at a year before it was charged, so the stored ends lie
    // more than a year ahead.
    for (const auto& [charged, looked] : {std::pair{0, -year}, std::pair{year, 0}}) {
        SCOPED_TRACE(charged - looked);
        boot({{"STA", "05"}});
        PlayerDeathInfo& death = *hub().player_death_info;
        set_minute(charged);
        BasePlayerInfo::Add_WhenEnterDungeon();
        BasePlayerInfo::Add_WhenEnterDungeon();
        // The fourth death must add nothing, as three are the limit.
        for (int deaths = 0; deaths < 4; ++deaths) death.AddDeathNow();

        set_minute(looked);
        // This first look under the other clock must fix the shortened end for good. If the limit
        // were only applied afresh at each read, the timers would never run out at the later
        // minutes below.
        EXPECT_EQ(hub().unlimit_play_info.GetState(), DungeonState::Disable);
        EXPECT_EQ(BasePlayerInfo::getRemainTime(), 13 * 60.f);
        EXPECT_EQ(death.GetCurrentNum(death.getRemainTime()), 3);
        set_minute(looked + 30);
        EXPECT_EQ(death.LoadDisk(), GameControl::Where::Top);
        set_minute(looked + 33);
        EXPECT_EQ(hub().unlimit_play_info.GetState(), DungeonState::Enable);
        EXPECT_FALSE(Prefs::has("VornUnlimit") || Prefs::has("VornDeathT"));
        // The entry timer is cleared so that the next pair starts without it.
        BasePlayerInfo::deleteDisk();
    }
}

TEST_F(ProgressionTest, StoredTimersAreBoundedAsTheyAreRead) {
    boot({{"VornUnlimit", "100000000000000"}, {"VornDeathT", "100000000000000"}, {"VornDeathW", 0}});
    // No minute is set here, so the limits are measured from noon, with 100 milliseconds of
    // leeway.
    EXPECT_NEAR(FileIO::load_time("VornUnlimit"), noon + 33 * 60'000.0, 100.0);
    EXPECT_NEAR(FileIO::load_time("VornDeathT"), noon + 30 * 60'000.0, 100.0);
}

TEST_F(ProgressionTest, AStoredBuffHoldsNoMoreThanABuffCan) {
    // Minutes are stored but seconds are kept, so 30 becomes 1800. The first value times 60 would
    // overflow an int, so it must be limited on the way.
    boot({{"BUF-0", 2147483647}, {"BUF-1", 30}});
    EXPECT_EQ(Hub::Buff_EAGLE->remain_time(), VornBuff::full_time);
    EXPECT_EQ(Hub::Buff_EAGLE->tryNormalTypeNow(), VornBuff::RET::FULL_TIME);
    EXPECT_EQ(Hub::Buff_CHEETAH->remain_time(), 1800.f);
}

}  // namespace
}  // namespace vorn
