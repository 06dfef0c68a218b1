/*
 * Drives the lobby's pages as a player would, with simulated fingers, clock, window sizes and
 * stored values, then checks what the pages show and what the store keeps. A test usually seeds
 * the store, opens the lobby or boots the game, opens a page and presses objects by name, letting
 * frames pass in between. The pages, the store and the game's items are reached through shared
 * objects, so a value changed in one step is still there in the next. Values meant for the loaders
 * therefore have to be stored before the lobby opens, while later changes go straight to the live
 * objects.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs_file.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/armoury/qop_weapon_top_view.h"
#include "game/screens/armoury/weapon_card.h"
#include "game/screens/common/prompts.h"
#include "game/screens/lobby/qop_top_view.h"
#include "game/screens/lobby/tool_tip_manager.h"
#include "game/screens/panels/inven_card.h"
#include "game/screens/settings/qop_cloud_card.h"
#include "game/screens/settings/qop_cloud_page.h"
#include "game/screens/settings/qop_mailbox_view.h"
#include "game/screens/shop/shop_cards.h"
#include "game/screens/wealth/qop_buy_dialog.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/screens/wealth/qop_rects.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/services/mail/mail_box_manager.h"
#include "game/services/saves/file_io.h"
#include "game/services/saves/user_data_manager.h"
#include "game/ui/text/localized_string_script.h"
#include "page_helpers.h"
#include "support/lobby_test.h"
#include "support/screen_shape.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using PageTest = WithPages<LobbyTest>;
namespace fs = std::filesystem;

// Compares the sprite names that the planes under the root hold. It says nothing about whether a
// plane is visible.
bool shows_sprite(Ref<Object> root, std::string_view sprite) {
    return std::ranges::any_of(root->get_all_in_children<NormalPlane>(),
                               [&](Ref<NormalPlane> plane) { return plane->load_sprite_name == sprite; });
}

// Runs the top page's own check first, then reads the whole mailbox, so the lobby must be open.
// Empty slots are skipped. The result is sorted, so expected lists must follow the order of the
// enum and not that in which the mails came.
std::vector<MAIL_ACTION_UID> advice() {
    VornUI::Instance()->SearchPage(VornView::TYPE::TOP).as<Qop_TopView>()->CheckToSendMailOrNot();
    std::vector<MAIL_ACTION_UID> actions;
    for (const auto& mail : DontDestroyRes::Instance()->mailbox_manager->arr_mail_box()) {
        if (mail) actions.push_back(mail->action_uid);
    }
    std::ranges::sort(actions);
    return actions;
}

TEST_F(PageTest, WeaponPageIgnoresTabsThatDoNotExist) {
    // Stored before the lobby opens, so that the page meets an index without a tab and has to fall
    // back to 0.
    Prefs::set_int("[SEL_WP_IDX]", 9);
    open_lobby();
    const auto page = open<Qop_WeaponTopView>(Page::WEAPON_TOP);
    EXPECT_EQ(page->selected_tab(), 0);
    for (const int tab : {-1, 4}) {
        EXPECT_FALSE(page->ChangeSubPage(tab));
        EXPECT_FALSE(page->SearchButton("bullet_card0", tab));
    }
    // The same button is found under a tab that exists, which shows that the searches above failed
    // because of the tab and not because of the name.
    EXPECT_TRUE(page->SearchButton("bullet_card0", 1));

    // Choosing a tab and leaving the page replaces the bad index 9 in the store with 2.
    press("wp_type_card2");
    press("back");
    EXPECT_EQ(Prefs::get_int("[SEL_WP_IDX]"), 2);
}

TEST_F(PageTest, DraggingTheWeaponListTapsNoCard) {
    open_lobby();
    open<Qop_WeaponTopView>(Page::WEAPON_TOP, 2);
    const Ref<Object> card = Scene::find_object("weapon_401");
    const Vec2 start = screen_position(card);
    Input::finger_down(0, start);
    // The finger moves 10 further left after each of ten frames, so the list sees a drag and not
    // one jump. The last move ends at 100, exactly where the finger is then lifted.
    for (int frame = 1; frame <= 10; ++frame) {
        step();
        Input::finger_move(0, start - Vec2(10.f * frame, 0.f));
    }
    Input::finger_up(0, start - Vec2(100.f, 0.f));
    run(1.f);
    // The card's position is read again because the list must have moved with the finger. Without
    // this check a drag that did nothing would pass as well, since it opens no dialog either.
    EXPECT_LT(screen_position(card).x, start.x);
    EXPECT_FALSE(Qop_Pop::TOP_POP());
}

TEST_F(PageTest, APurchaseThatCannotBePaidSaysWhatIsShortAndChangesNothing) {
    open_lobby();
    // Each case names a page, its tab (-1 where none is chosen), the card to press and the text
    // that must appear. The lobby opens with no wealth seeded, so coins, gems and experience are
    // each found short.
    const struct {
        Page page;
        int tab;
        const char* card;
        const std::string& complaint;
    } cases[] = {
        {Page::WEAPON_TOP, 1, "bullet_card0", QvDef::NOT_ENOUGH_COIN},
        {Page::BUFF, -1, "buff_Eagle", QvDef::NOT_ENOUGH_COIN},
        {Page::SHOP, -1, "buy_coins", QvDef::NOT_ENOUGH_GEM},
        {Page::SHOP, -1, "buy_experience", QvDef::NOT_ENOUGH_GEM},
        {Page::SKILL, -1, "skill_HP", QvDef::NEED_XP},
    };
    for (const auto& purchase : cases) {
        SCOPED_TRACE(purchase.card);
        open(purchase.page, purchase.tab);
        // Taken after the page has opened, so that anything stored by opening it is not blamed on
        // the purchase. Comparing the whole store also catches a change to a key that nobody
        // thought of.
        const Prefs::Values before = Prefs::all();
        press(purchase.card);
        press("ok");
        EXPECT_TRUE(is_shown(purchase.complaint));
        EXPECT_EQ(Prefs::all(), before);
    }
}

// The store's file itself holds a purchase or a claimed reward from its frame on, so that neither leans on the log,
// which a crash or something else may take.
TEST_F(PageTest, APurchaseOrAClaimedRewardReachesTheFileItselfInItsFrame) {
    // The live store works in the first folder. The second receives nothing but a copy of the main
    // file, so reading it there cannot draw on a log lying beside the original.
    const TemporaryFolder data, alone;
    ASSERT_TRUE(Prefs::open(data.path()));
    open_lobby({{"COI", 5000}, {"EXP", 5000}});
    const struct {
        const char* deed;
        std::function<void()> done;
        std::vector<const char*> keys;
    } cases[] = {
        {"a skill bought",
         [] {
             open(Page::SKILL);
             press("skill_HP");
             press("ok");
         },
         {"EXP", "SKI-3"}},
        {"ammunition bought",
         [] {
             open(Page::WEAPON_TOP, 1);
             press("bullet_card0");
             press("ok");
         },
         {"COI"}},
        {"an advert's coins",
         [] {
             hub().ad_reward_info->Get_random_coin({}, 7);
             // An advert's reward involves no press, so one frame is passed by hand before the
             // file is examined.
             step();
         },
         {"COI"}},
    };
    // A missing key gives an empty optional, which differs from any stored value. A key that first
    // appears with the purchase thus counts as changed.
    const auto value = [](const Prefs::Values& values, const char* key) {
        const auto entry = values.find(key);
        return entry == values.end() ? std::nullopt : std::optional(entry->second);
    };
    for (const auto& [deed, done, keys] : cases) {
        SCOPED_TRACE(deed);
        const Prefs::Values before = Prefs::all();
        done();
        // The cases share one target, so the copy of the previous deed has to be overwritten.
        fs::copy_file(data / "prefs.db", alone / "prefs.db", fs::copy_options::overwrite_existing);
        const Prefs::Values file = PrefsFile::read(alone / "prefs.db");
        for (const char* key : keys) {
            // Proves that the deed changed the key at all. If it had done nothing, file and memory
            // would agree and the next check would mean little.
            EXPECT_NE(value(Prefs::all(), key), value(before, key)) << key;
            EXPECT_EQ(value(file, key), value(Prefs::all(), key)) << key;
        }
        while (Qop_Pop::TOP_POP()) dismiss_pop();
    }
}

TEST_F(PageTest, AnAdvertThatDrawsNoRewardRevivesAtOnce) {
    boot({{"VornDeathW", 1}, {"VornDeathT", "9000000000000"}});
    ASSERT_TRUE(run_until([] { return VornUI::Instance()->IsEqualCurPage(Page::TOP_DUNGEON); }, 10.f));
    run(1.f);
    press("revive");
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(Page::TOP_DEATH));
    // With the list of rewards empty the advert has nothing to draw, which is the case under test.
    hub().ad_reward_info->dice_info.clear();
    hub().ad_reward_info->SetFirst(0.0);
    press("revive_by_advert");
    bool gift_shown = false;
    EXPECT_TRUE(run_until(
        [&] {
            // Gathered at each poll, because a gift dialog could open and close again before the
            // page changes.
            gift_shown |= shows(Qop_Pop::KIND::GOT);
            return VornUI::Instance()->IsEqualCurPage(Page::TOP);
        },
        10.f))
        << "the page of the fallen was never left";
    // If no gift was seen on the way, one more second is watched for a late one. If one was seen,
    // the wait is skipped and the check fails at once.
    EXPECT_FALSE(gift_shown || run_until([] { return shows(Qop_Pop::KIND::GOT); }, 1.f));
    EXPECT_FALSE(Prefs::has("VornDeathT"));
    EXPECT_EQ(count(Item::COIN), 0);
}

// The fallen hero's title stands clear of his grave, on every shape of window.
TEST_F(PageTest, TheFallenTitleStandsClearOfTheGrave) {
    for (const auto& [width, height] : {std::pair(720, 1480), std::pair(1024, 768), std::pair(2400, 1080)}) {
        // The size is set before the boot, so that the scene is laid out for this window from the
        // start.
        Screen::set_size(width, height);
        boot({{"VornDeathW", 1}, {"VornDeathT", "9000000000000"}});
        ASSERT_TRUE(run_until([] { return VornUI::Instance()->IsEqualCurPage(Page::TOP_DUNGEON); }, 10.f));
        run(1.f);
        const auto titles = Scene::find_all<TextMesh>();
        const auto title =
            std::ranges::find_if(titles, [](Ref<TextMesh> text) { return text->text == "You have fallen"; });
        ASSERT_NE(title, titles.end());
        const auto meshes = Scene::find_all<MeshRenderer>();
        const auto grave =
            std::ranges::find_if(meshes, [](Ref<MeshRenderer> mesh) { return mesh->mesh == Mesh::find("hero_grave"); });
        ASSERT_NE(grave, meshes.end());
        // Title and grave are seen by different cameras, so their bounds can be compared only
        // after each has been turned into a rectangle by its own camera.
        const Rect words = seen_by(EtcUtil::GetEnableCamera((*title)->object().layer()), (*title)->bounds());
        const Rect stone = seen_by(Camera::main(), (*grave)->bounds());
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        // Touching is allowed, overlapping is not: a stone that starts at 300 and is 200 high
        // needs words that start at 500 or beyond.
        EXPECT_GE(words.y, stone.y + stone.height) << "the title lies over the grave at " << shape;
        EXPECT_LE(words.y + words.height, float(height)) << shape;
    }
}

TEST_F(PageTest, APriceThatPassesTheCheckButCannotBeTakenEndsSilently) {
    open_lobby();
    const auto sounding = [] {
        return std::ranges::count_if(Scene::find_all<AudioSource>(), &AudioSource::is_playing);
    };
    // Sounds that are already playing are counted too, so the test compares two counts instead of
    // expecting silence. No frame passes between them, so none of those can run out meanwhile.
    const auto before = sounding();
    EXPECT_FALSE(try_to_pay({{Item::BULLET_9MM, 0}}));
    EXPECT_EQ(sounding(), before);
}

TEST_F(PageTest, TheWealthBarAnswersOnlyTheFirstFinger) {
    open_lobby();
    const Vec2 more_coins = screen_position(Scene::find_object("more_coins"));
    // Halfway across and at a fiftieth of the height, for example (360, 29.6) in a window of 720
    // by 1480. The first finger rests here while the second tries the coins.
    const Vec2 nowhere = Screen::size() * Vec2(.5f, .02f);
    Input::finger_down(0, nowhere);
    step(2);
    Input::finger_down(1, more_coins);
    step(2);
    Input::finger_up(1);
    step(2);
    EXPECT_FALSE(Qop_Pop::TOP_POP()) << "a second finger let go over the coins";
    Input::finger_up(0);
    step(2);
    // The same spot answers once the first finger is gone, so the silence before was due to the
    // finger's order and not to a wrong position.
    tap(more_coins);
    run(.6f);
    EXPECT_TRUE(Qop_Pop::TOP_POP());
}

TEST_F(PageTest, AQuestionWithoutHeadingDoesNotInheritTheLastOnesIcon) {
    open_lobby();
    open(Page::SKILL);
    press("skill_HP");
    // The first question must really show the skill's icon, otherwise its absence from the second
    // would prove nothing.
    ASSERT_TRUE(shows_sprite(Qop_Pop::TOP_POP()->object(), DontDestroyRes::Skill_HP->sprite_name));
    press("cancel");
    open(Page::SHOP);
    press("buy_coins");
    EXPECT_FALSE(shows_sprite(Qop_Pop::TOP_POP()->object(), DontDestroyRes::Skill_HP->sprite_name));
}

TEST_F(PageTest, ASkillThatLeavesItsLastLevelGetsItsButtonBack) {
    open_lobby();
    // The full level comes first, so that the button has already been hidden when the second round
    // expects it back. Going to the top page in between makes the skill page open anew.
    for (const bool is_full : {true, false}) {
        // Levels count from 0, so the last one is MAX_LEVEL - 1.
        DontDestroyRes::Skill_HP->setCurLevel(is_full ? DontDestroyRes::Skill_HP->MAX_LEVEL - 1 : 0);
        open(Page::SKILL);
        EXPECT_EQ(Scene::find_object("skill_HP")->find_child("raise")->is_active(), !is_full);
        open(Page::TOP);
    }
}

TEST_F(PageTest, AHigherWeaponSkillPutsAnOwnedWeaponIntoItsEmptySlot) {
    // Stored before the lobby opens, because the wealth is loaded there; it pays for the skill
    // below.
    for (const char* wealth : {"COI", "EXP"}) Prefs::set_int(wealth, 5000);
    open_lobby();
    const auto rifle = weapon(Item::ASSULT_RF_00);
    rifle->setQuantity(1);
    DontDestroyRes::Skill_HP->setCurLevel(rifle->target_level);
    // One level short, so the single purchase below reaches the weapon's target exactly: for a
    // target of 3 the skill goes from 2 to 3. Health is already at the target, so that it does not
    // hold the weapon skill back.
    DontDestroyRes::Skill_WEAPON->setCurLevel(rifle->target_level - 1);
    open(Page::SKILL);
    press("skill_WEAPON_SKILL");
    press("ok");
    EXPECT_EQ(hub().searchWeapon_fromMyInven(rifle->wk_kind), rifle);
}

TEST_F(PageTest, ExperienceIsTradedOnceInAUtcDayAtTheRateOfTheHealthLevel) {
    constexpr double day = 86'400'000.;
    // One minute before a UTC midnight, in milliseconds, so that a run of 60 seconds later crosses
    // into the next day.
    WallClock::simulate(20'000 * day - 60'000.);
    open_lobby();
    open(Page::SHOP);
    const auto card = Scene::find_object("buy_experience")->get<QopXPCard>();
    // Levels 26 and 27 lie on either side of a step in the rate, from 2 gems for 1000 to 3 for
    // 3000. Levels 54 and 109 share the top rate.
    for (const auto [level, gems, xp] : {std::array{26, 2, 1000}, {27, 3, 3000}, {54, 4, 5000}, {109, 4, 5000}}) {
        DontDestroyRes::Skill_HP->setCurLevel(level);
        // The price is worked out here and not when the level changes, so it has to be called
        // again for each level.
        card->createPrice();
        EXPECT_EQ(std::pair(card->GetNeedGem(), card->GetEarnXP()), std::pair(gems, xp)) << level;
    }

    card->saveDiskTime();
    EXPECT_GT(card->getRemainTime(), 0.f);
    run(60.f);
    EXPECT_EQ(card->getRemainTime(), 0.f);
    EXPECT_TRUE(Prefs::has("ExchangeXP")) << "the trade is kept past its day";

    // A trade under a clock a year ahead holds nothing once the clock is set right.
    WallClock::simulate(20'365 * day - 60'000.);
    card->saveDiskTime();
    WallClock::simulate(20'000 * day);
    EXPECT_EQ(card->getRemainTime(), 0.f);
}

// A cloud copy may hold any value. The cloud page shows each, and loading it stores each, as the save's own loader
// reads it: wealth and experience below 0 as 0, a level or a buff's time beyond the top as the top, a level below 0 as
// none, and a stage that is gone as its sector's first.
TEST_F(PageTest, ACloudCopyIsShownAndLoadedAsTheSavesLoaderReadsIt) {
    open_lobby();
    sign_in();
    // The numbers are hexadecimal and taken as signed 32-bit values: FFFFFFFF is -1, 80000000 the
    // lowest and 7FFFFFFF the highest. Item 191 is 401 in the store's keys, 1F5 is 501 and 66 is
    // 102. The last buff time, 100, is 256, just one above the top of 255.
    Services::set_saved_game(R"({"E":"1","S":"1,gone,False","W":"FFFFFFFF,80000000",)"
                             R"("K":"FFFFFFFF,7FFFFFFF,FFFFFFFF,0,5,80000000","B":"7FFFFFFF,FFFFFFFE,FFFFFFFF,100",)"
                             R"("I":"191=1/7FFFFFFF,1F5=1/FFFFFFFF,66=FFFFFFFF,1F4=1","V":"191,1F4"})");
    const auto page = open<Qop_CloudPage>(Page::CLOUD);
    run(3.f);
    std::vector<std::string> wealth, levels;
    for (const auto rect : page->cloud_card->pivot_wealth_info->get_all_in_children<QopPriceRectInst>()) {
        wealth.push_back(rect->tm_num->text);
    }
    for (const auto rect : page->cloud_card->pivot_skill_info->get_all_in_children<QopSkillRect>()) {
        levels.push_back(rect->level_text->text);
    }
    EXPECT_EQ(wealth, (std::vector<std::string>{"0", "0", "0"}));
    const int top = DontDestroyRes::Skill_AIM->MAX_LEVEL - 1;
    // The card shows levels counted from 1, so the stored 5 appears as 6 and a skill without a
    // level as 1. The order is the card's own: the 6 stands third, though its key is SKI-3.
    EXPECT_EQ(levels, (std::vector<std::string>{std::to_string(top + 1), "1", "6", "1", "1"}));
    EXPECT_EQ(page->cloud_card->scenario_stage_text->text, hub().sector_manager->GetUserSeeSenarioStage(1, 0, false));

    const int top_upgrade = weapon(Item::ASSULT_RF_01)->max_upgrade_level;
    press("cloud_load");
    press("ok");
    run(3.f);
    // An empty value means that the key must be absent from the store, which is not the same as
    // holding 0.
    const std::map<std::string, std::optional<Prefs::Value>> stored{
        {"COI", 0},
        {"ZAM", 0},
        {"EXP", 0},
        {"SKI-0", top},
        {"SKI-1", {}},
        {"SKI-3", 5},
        {"SKI-4", {}},
        {"BUF-0", 255},
        {"BUF-1", 0},
        {"BUF-2", 0},
        {"BUF-3", 255},
        {"ITM-401", 1},
        {"ITU-401", top_upgrade},
        {"ITU-501", {}},
        {"ITM-102", {}},
        {"STA", "1," + stage_uid(1, 0) + ",False"},
    };
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(Prefs::has(key) ? std::optional(Prefs::all().at(key)) : std::nullopt, value) << key;
    }
}

// However the clock moves, the daily gift and the experience trade never pay twice on a day that the game's clock has
// already paid on, nor on the day before one; a clock set right after it ran ahead frees either within two days.
// Each step is a new start, which reads both from the store.
TEST_F(PageTest, TheDailyGiftAndTheTradePayOnceOnEachDayThatTheClockShows) {
    constexpr double hour = 3'600'000., day = 24 * hour;
    // Both are offsets from the first claim, like the clocks below. Adding noon to the first gives
    // 0, the start of 1970 in UTC; adding it to the second gives the first moment of the year
    // 10000.
    constexpr double epoch = -noon, year_10000 = 253'402'300'800'000. - noon;
    open_lobby();
    open(Page::SHOP);
    const auto card = Scene::find_object("buy_experience")->get<QopXPCard>();
    ADRewardInfo& gift = *hub().ad_reward_info;
    struct Step {
        double clock;  // from the first claim, at noon
        bool is_free;
        bool claims;
    };
    // The rows depend on their order, since claims stay in the store. As the first claim is at
    // noon, 12 hours later is the next midnight and 36 hours the one after. Once days 10 and 8
    // have paid, day 9 is refused as the day before 10 and day 7 as the day before 8, while day 5
    // is still free.
    const Step steps[] = {
        {0., true, true},
        {-13 * hour, false, false},  // set back, the clock leaves the day of the claim
        {-12 * hour, false, false},  // and an hour on it is back in it
        {12 * hour, true, false},
        {-day, false, false},
        {day, true, true},
        {0., false, false},
        {day + hour, false, false},  // the day after is already paid for
        {36 * hour, true, false},
        {365 * day, true, true},
        {0., false, false},  // a clock a year ahead is set right
        {36 * hour - 1000., false, false},
        {36 * hour, true, false},
        // Set back two days, and set right.
        {10 * day, true, true},
        {8 * day, true, true},
        {10 * day, false, false},
        {8 * day + hour, false, false},
        // A run of moves, and back over each day that paid.
        {9 * day, false, false},
        {5 * day, true, true},
        {11 * day, true, true},
        {7 * day, false, false},
        {11 * day + 12 * hour - 1000., false, false},
        {4 * day, false, false},
        {10 * day + hour, false, false},
        {5 * day + hour, false, false},
        {12 * day, true, false},
        // Before 1970, and after the year 9999.
        {epoch - 3 * day, true, true},
        {epoch - 3 * day + hour, false, false},
        {epoch - 4 * day, false, false},
        {epoch - 2 * day, true, false},
        {year_10000, true, true},
        {year_10000 + hour, false, false},
        {year_10000 + 36 * hour, true, false},
        {12 * day, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clock / hour);
        // The clock moves before anything is reloaded, so that both loaders judge the stored
        // claims by the new time. The gift is then handed its stored state, and the card reads its
        // own again.
        WallClock::simulate(noon + step.clock);
        UserDataManager::Instance()->LoadAllFromDisk();
        gift.SetFirst(UserDataManager::Instance()->GetRewardOneDay());
        card->initCard(EnvInfo::UI);
        EXPECT_EQ(gift.GetState() == ADRewardInfo::State::Enable, step.is_free) << "gift";
        EXPECT_EQ(card->getRemainTime() == 0.f, step.is_free) << "trade";
        // Claims come after both checks, so a row's expectation depends on earlier claims and not
        // on its own.
        if (step.claims) {
            gift.SaveOneDayRewardNow();
            card->saveDiskTime();
            // The claim's own time stays a date, which the loaders, older games and the cloud copy read.
            EXPECT_TRUE(FileIO::GetDateTime("ROG"));
            EXPECT_TRUE(FileIO::GetDateTime(QopXPCard::TAG_INFO));
        }
    }
}

// A clock set back after a claim may wait more than a day, and the shop shows all of it, the whole days in the hours.
TEST_F(PageTest, AWaitOfMoreThanADayShowsAllItsHours) {
    constexpr double minute = 60'000., day = 24 * 60 * minute;
    WallClock::simulate(noon);
    open_lobby();
    open(Page::SHOP);
    hub().ad_reward_info->SaveOneDayRewardNow();
    Scene::find_object("buy_experience")->get<QopXPCard>()->saveDiskTime();
    // Set back a day and a half hour on: 35 and a half hours to the day after the claim.
    WallClock::simulate(noon - day + 30 * minute);
    // A tenth of a second passes, leaving just under 35 hours and 30 minutes. The part of a second
    // is dropped, hence 29 minutes and 59 seconds.
    run(.1f);
    const std::string shown = fmt::format("35{} 29{} 59{}", QvDef::HOUR, QvDef::MIN, QvDef::SEC);
    EXPECT_EQ(Scene::find_object("free_gem")->get<QopGemCard>()->tm_alpha->text, shown);
    EXPECT_EQ(Scene::find_object("buy_experience")->get<QopXPCard>()->tm_alpha->text, shown);
    press("free_gem");
    EXPECT_TRUE(is_shown(compose(localized("AD_NEXT_TIME"), shown)));
}

TEST_F(PageTest, TheMailboxIsBuiltInEachSceneEvenWhenNoMailChanged) {
    open_lobby();
    // The second visit is the telling one: the scene is new but the mail is the same, so a page
    // that rebuilt itself just for changed mail would stay blank.
    for (int visit = 0; visit < 2; ++visit) {
        open<Qop_MailboxView>(Page::MAILBOX);
        EXPECT_TRUE(is_shown(localized("NO_MAIL"))) << visit;
        open_lobby();
    }
}

TEST_F(PageTest, AMailWithoutAnActionIsDeletedByATap) {
    open_lobby();
    hub().mailbox_manager->CreateNewMail_UID(false, 7, "Hello", "", "ic_heart", .01f, MAIL_ACTION_UID::None);
    open<Qop_MailboxView>(Page::MAILBOX);
    // The row is found by its mail's action, here None.
    press("mail_None");
    EXPECT_EQ(hub().mailbox_manager->GetUnreadMail(), 0);
    EXPECT_FALSE(is_shown("Hello"));
}

TEST_F(PageTest, AdviceFollowsWhatThePlayerLacksAndIsWithdrawn) {
    using enum MAIL_ACTION_UID;
    // Written before the lobby opens, so that the stage and the opened dungeon are there when the
    // save is loaded.
    store({{"STA", "0," + stage_uid(0, 3) + ",False"},
           {"TIP1_TREASURE_D", 1}});  // the treasure dungeon is open, the unlimited one is not
    open_lobby();
    EXPECT_EQ(advice(), std::vector{GOTO_SKILL}) << "the weapon skill waits for health";

    DontDestroyRes::MY_XP->setQuantity(1000);
    EXPECT_EQ(advice(), (std::vector{GOTO_SKILL, GOTO_TREASURE_DG}));

    // Raising the skills must withdraw both earlier mails, since the next check expects the weapon
    // advice alone.
    for (const Ref<VornSkill> skill : hub().skill_arrs) skill->setCurLevel(3);
    EXPECT_EQ(advice(), std::vector{GOTO_WEAPON});

    const auto pistol = weapon(Item::PISTOL_00);
    pistol->setQuantity(1);
    pistol->setUpgradeLevel(3);
    hub().insertMyInven(pistol, false);
    // 99 and 100 rounds lie on either side of the limit: the advice to buy stands at 99 and is
    // gone at 100.
    hub().searchItemInfo(Item::BULLET_9MM)->setQuantity(99);
    EXPECT_EQ(advice(), std::vector{GOTO_BUY_BULLET_PISTOL});
    hub().searchItemInfo(Item::BULLET_9MM)->setQuantity(100);
    EXPECT_TRUE(advice().empty());
}

TEST_F(PageTest, ACountHidesTheInfiniteMarkOfAWeaponCard) {
    open_lobby();
    const auto card = Scene::find_object("t_inven_card0")->get<InvenCard>();
    // The mark must be there at first, or its absence after the refresh would prove nothing.
    ASSERT_TRUE(shows_sprite(card->object(), QvDef::infinite_icon));
    // The pistol has no ammunition in this fresh save, so the card has to show the count 0 with a
    // warning in place of the mark.
    card->refreshNow(weapon(Item::PISTOL_00));
    EXPECT_FALSE(shows_sprite(card->object(), QvDef::infinite_icon));
    EXPECT_EQ(card->tm_bullet_num->text, "0");
    EXPECT_TRUE(card->IsWarning());
}

}  // namespace
}  // namespace vorn
