/*
 * Checks how a player's save moves between the keys in `Prefs`, the record in memory and the JSON
 * text in the cloud. `load` fills the store and has `UserDataManager` read it; an upload writes
 * that record as short hexadecimal fields, and a download only fetches a copy, which reaches
 * `Prefs` when `OverwriteNow` is called. The later tests make the game service fail, stay silent
 * or answer late, and check that each request still gets one answer and that a failure leaves the
 * stored keys alone. Much of the expected text depends on the two sectors set up by the fixture.
 */
#include "game/services/saves/file_io.h"
#include "game/services/saves/user_data_manager.h"
#include "support/lobby_test.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using Result = UserDataManager::CloudSyncResult;

/// The save records alone, over two sectors of known stages.
class SavesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // These stages give the `STA` texts their meaning: "1,b2,True" names the sector at index
        // 1, `second`, and its stage `b2`. Unknown or missing stages fall back to names from this
        // list, so changing it changes the expected values below.
        UserData::use_sectors(make<VornSectorManager>(R"(
            VornSectorManager: {sector_info: [first, second]}
            children:
              first: {VornSector: {sector_kind: BEGIN_00, stage_arr: [{str_uid: a0}, {str_uid: a1}]}}
              second: {VornSector: {sector_kind: NIGHT_01, stage_arr: [{str_uid: b0}, {str_uid: b1}, {str_uid: b2}]}})"));
    }

    static UserDataManager& save() { return *UserDataManager::Instance(); }
    static void load(const Prefs::Values& values) {
        // Erasing first keeps keys of an earlier case from mixing with the new ones, and reading
        // last makes the record in memory match the store.
        Prefs::erase_all();
        store(values);
        save().LoadAllFromDisk();
    }
    /// Expects exactly one answer.
    static Result ask(void (UserDataManager::*request)(UserDataManager::callbackTryToCloud)) {
        // The callback shares ownership of the list, so an answer that comes after this function
        // has returned still has somewhere to go.
        const auto answers = std::make_shared<std::vector<Result>>();
        (save().*request)(
            UserDataManager::callbackTryToCloud::unowned([answers](Result result) { answers->push_back(result); }));
        step(4);
        EXPECT_EQ(answers->size(), 1u);
        // The check above does not stop the test, so an empty list has to be handled before
        // `front()`, which is undefined on one.
        return answers->empty() ? Result::None : answers->front();
    }
    static Result upload() { return ask(&UserDataManager::TryToCloudSave); }
    static Result download() { return ask(&UserDataManager::TryToCloudLoad); }
    /// Signed in, with the full save in the cloud; `note` then gathers the answers in `answers`.
    void upload_the_full_save() {
        load(full_save);
        sign_in();
        ASSERT_EQ(upload(), Result::Success);
    }

    // The value types matter as much as the values: `COI` is a number here, and the same amount
    // stored as text is read as 0. `VER` is hexadecimal text, and `ROG` is text that keeps its
    // fraction.
    const Prefs::Values full_save{{"VER", "A"},       {"STA", "1,b2,True"}, {"EXP", 200},   {"SKI-0", 1},
                                  {"SKI-1", 2},       {"SKI-2", 3},         {"SKI-3", 17},  {"SKI-4", 0},
                                  {"BUF-1", 30},      {"COI", 100},         {"ZAM", 3},     {"ROG", "1700000000000.25"},
                                  {"ITM-102", 300},   {"ITM-401", 1},       {"ITU-401", 2}, {"ITM-500", 1},
                                  {"INV", "401,500"}, {"CTM", "cap,boots"}};
    // The same save as the cloud holds it, with numbers in hexadecimal: 100 coins are 64, 200
    // experience is C8, and item 102 with 300 pieces is 66=12C. Item 401 carries its `ITU` value
    // after a slash, as 191=1/2. Only `BUF-1` is stored, so the other three places in `B` hold
    // FFFFFFFF. The version is B, one above the stored A.
    const std::string full_text =
        R"({"E":"B","S":"1,b2,True","W":"64,3,1700000000000.25","K":"C8,1,2,3,11,0","B":"FFFFFFFF,1E,FFFFFFFF,FFFFFFFF",)"
        R"("I":"66=12C,191=1/2,1F4=1","V":"191,1F4","C":"cap,boots"})";
    std::vector<Result> answers;
    const UserDataManager::callbackTryToCloud note =
        UserDataManager::callbackTryToCloud::unowned([this](Result result) { answers.push_back(result); });
};

TEST_F(SavesTest, ASaveTravelsToAnotherDataFolderThroughTheCloudFolder) {
    const TemporaryFolder folder;
    Services::open(folder / "one", folder / "cloud");
    sign_in();
    load(full_save);
    ASSERT_EQ(upload(), Result::Success);
    EXPECT_EQ(Services::saved_game(), full_text);
    // A successful upload moves the version on twice: A is stored, B goes to the cloud, and C is
    // stored once the answer is in.
    EXPECT_EQ(Prefs::get_text("VER"), "C");
    EXPECT_NEAR(FileIO::LoadStringToDouble("SNT"), WallClock::now_ms(), 100.0);

    // A new data folder beside the same cloud folder stands for a second device, so the cloud text
    // is all the two share.
    Services::open(folder / "two", folder / "cloud");
    sign_in();
    load({{"COI", 9}, {"BUF-0", 5}, {"ITM-600", 1}, {"ITU-600", 4}, {"SNT", "7"}});
    ASSERT_EQ(download(), Result::Success);
    // The download alone leaves the local coins at 9; they change only with `OverwriteNow`.
    EXPECT_EQ(Prefs::get_int("COI"), 9);
    ASSERT_TRUE(save().OverwriteNow());
    // Overwriting replaces the save as a whole: `BUF-0`, `ITM-600` and `ITU-600` exist only
    // locally and must go. The version becomes the cloud's B, while `SNT` keeps its local 7, since
    // it is not part of the cloud text.
    Prefs::Values expected = full_save;
    expected["VER"] = "B";
    expected["SNT"] = "7";
    EXPECT_EQ(Prefs::all(), expected);
}

TEST_F(SavesTest, TheWriterMakesUpMissingPartsAndKeepsToAscii) {
    sign_in();
    load({{"COI", 100}, {"CTM", "모자,,cap"}});
    ASSERT_EQ(upload(), Result::Success);
    EXPECT_EQ(Services::saved_game(),
              R"({"E":"0","S":"0,a0,False","W":"64,0,0","K":"0,0,0,0,0,0","B":"","I":"","V":"","C":"??,cap"})");
}

TEST_F(SavesTest, OlderAndLooserFormsAreRead) {
    struct Case {
        const char* cloud;
        const char* key;
        std::optional<Prefs::Value> stored;
    };
    // A stage may come as two digits: "12" is sector 1, stage 2, hence `b2`, while "1F" points
    // past the last stage and falls back to `b0`. A `K` list of five parts instead of six is
    // passed over whole, so `EXP` is 0 and not 5. Of two entries for the same item the later wins,
    // and a count of 0 stores neither the item nor its `ITU` value.
    const Case cases[] = {
        {R"({"S":"12"})", "STA", "1,b2,False"},
        {R"({"S":"1,b1"})", "STA", "1,b1,False"},
        {R"({"S":" 1 ,b1, tRUE ,more"})", "STA", "1,b1,True"},
        {R"({"S":"123"})", "STA", "0,a0,False"},
        {R"({"S":"1,gone,True"})", "STA", "1,b0,True"},
        {R"({"S":"1F"})", "STA", "1,b0,False"},
        {R"({"S":"5,over,False"})", "STA", std::nullopt},
        {R"({"W":" ff ,3"})", "COI", 255},
        {R"({"W":"1,3,soon"})", "ROG", "0"},
        {R"({"K":"5,1,1,1,1"})", "EXP", 0},
        {R"({"K":"5,FFFFFFFF,1,1,1,1"})", "SKI-0", std::nullopt},
        {R"({"K":"0,0,0,0,80000000,0"})", "SKI-3", std::nullopt},  // found by fuzzing: the lowest int is no level
        {R"({"I":"191=1/2,191=1/3"})", "ITU-401", 3},
        {R"({"I":"191=0/2"})", "ITM-401", std::nullopt},
        {R"({"I":"191=0/2"})", "ITU-401", std::nullopt},
        {R"({"I":"191"})", "ITM-401", std::nullopt},
        {R"({"T":{".sv":[1,null]},"E":"1f","C":null})", "VER", "1F"},
    };
    sign_in();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cloud);
        // Starting from an empty store means that a value found afterwards came from the cloud
        // text.
        load({});
        Services::set_saved_game(test.cloud);
        ASSERT_EQ(download(), Result::Success);
        ASSERT_TRUE(save().OverwriteNow());
        // An absent key is kept apart from a stored zero: `EXP` must be written as 0 in one case,
        // while `SKI-0` must not be written at all in another.
        EXPECT_EQ(Prefs::has(test.key) ? std::optional(Prefs::all().at(test.key)) : std::nullopt, test.stored);
    }
}

TEST_F(SavesTest, ADamagedCloudCopyIsNeverOfferedAndChangesNothing) {
    std::string endless_items = "0";
    // Makes 199,999 well-formed entries with different item numbers, so only the sheer amount sets
    // this text apart from one that could be read.
    for (int kind = 1; kind < 200'000; ++kind) endless_items += fmt::format(",{:X}=1", kind);
    // An empty object or a version of FFFFFFFF counts as no save at all, whereas a broken part
    // fails the whole text. The line between loose and damaged is fine: "1,1,1,1,1," has six parts
    // with the last one empty and fails, though a list of five is accepted. The row of 200,000
    // brackets would exhaust the stack of a parser that recurses without a limit.
    const std::pair<std::string, Result> cases[] = {
        {"", Result::NoData},
        {"{}", Result::NoData},
        {R"({"E":"FFFFFFFF","other":1})", Result::NoData},
        {full_text.substr(0, 60), Result::Failed},
        {"not json", Result::Failed},
        {"[1]", Result::Failed},
        {"\xff\xfe", Result::Failed},
        {std::string(200'000, '['), Result::Failed},
        {R"({"E":5})", Result::Failed},
        {R"({"E":"1","x":1e999})", Result::Failed},
        {R"({"E":"xyz"})", Result::Failed},
        {R"({"W":"123456789,0"})", Result::Failed},
        {R"({"W":"-1,0"})", Result::Failed},
        {R"({"W":"1,1,NaN"})", Result::Failed},
        {R"({"W":"1,1,1e300"})", Result::Failed},
        {R"({"W":"1,1,1e999"})", Result::Failed},
        {R"({"S":"9,a0,False"})", Result::Failed},
        {R"({"S":"FFFFFFFF,a0"})", Result::Failed},
        {R"({"S":"zz"})", Result::Failed},
        {R"({"K":"1,1,1,1,1,"})", Result::Failed},
        {R"({"B":"1,1,g,1"})", Result::Failed},
        {R"({"I":"1F4=1,,191=1"})", Result::Failed},
        {R"({"I":"1F4=1=2"})", Result::Failed},
        {R"({"I":"1F4="})", Result::Failed},
        {R"({"V":"1F4,"})", Result::Failed},
        {R"({"I":")" + endless_items + R"("})", Result::Failed},
    };
    sign_in();
    // One good download comes first, so that there is a known copy which the damaged ones could
    // spoil.
    load(full_save);
    Services::set_saved_game(full_text);
    ASSERT_EQ(download(), Result::Success);
    for (const auto& [cloud, result] : cases) {
        SCOPED_TRACE(cloud.substr(0, 60));
        Services::set_saved_game(cloud);
        EXPECT_EQ(download(), result);
        // Two things are checked apart: the last good copy is still held, yet it may no longer be
        // written over the local save, because the newest download did not succeed.
        EXPECT_FALSE(save().OverwriteNow());
        EXPECT_EQ(save().last_user_json()->ConvertToJson(), full_text);
        EXPECT_EQ(Prefs::all(), full_save);
    }

    // Reading is all or nothing even within one record: `W` is sound and would set one coin, but
    // the bad `V` rejects the whole text, so the coins stay at hexadecimal 64, which is 100.
    UserData record;
    record.JsonToMine({.W = "64,3"});
    EXPECT_FALSE(record.JsonToMine({.W = "1,1", .V = "?"}));
    EXPECT_EQ(record.GetCoin(), 100);
}

TEST_F(SavesTest, ADamagedKeyCostsOnlyItself) {
    struct Case {
        const char* key;
        Prefs::Value damage;
        std::optional<Prefs::Value> read_as;
    };
    // `std::nullopt` means that the key is not written back at all. Lists lose only their bad
    // entries, so "401,x,,99999999999,500" keeps 401 and 500, while coins and `ROG` fall back to a
    // written zero.
    const Case cases[] = {
        {"VER", "G", std::nullopt},
        {"VER", "123456789", std::nullopt},
        {"VER", 10, std::nullopt},
        {"STA", "z,b0", std::nullopt},
        {"STA", "", std::nullopt},
        {"STA", "?!", std::nullopt},
        {"INV", "401,x,,99999999999,500", "401,500"},
        {"CTM", 5, std::nullopt},
        {"COI", "100", 0},
        {"ITM-102", "many", std::nullopt},
        {"ROG", "1e300", "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        Prefs::Values values = full_save;
        values[test.key] = test.damage;
        load(values);
        // With the store emptied after reading, whatever `SaveAll` writes can only come from the
        // record in memory. It runs on a copy of the manager's record.
        Prefs::erase_all();
        UserDataDisk(*save().user_data_disk()).SaveAll();

        values.erase(test.key);
        if (test.read_as) values[test.key] = *test.read_as;
        // Comparing the whole store shows that the damaged key did not take any of its neighbours
        // with it.
        EXPECT_EQ(Prefs::all(), values);
    }
}

TEST_F(SavesTest, CloudRequestsThatCannotBeMadeAreAnswered) {
    // The order of these calls shows which check comes first: nothing loaded yet gives
    // `UnknownError`, an empty save gives `NoData` even without a sign-in, and only a real save
    // gets as far as `NeedSignIn`.
    EXPECT_EQ(upload(), Result::UnknownError);
    load({});
    EXPECT_EQ(upload(), Result::NoData);
    load(full_save);
    EXPECT_EQ(upload(), Result::NeedSignIn);
    // A request refused before it was sent does not count as a sync, so the last result is still
    // `None`.
    EXPECT_EQ(save().last_sync_result(), Result::None);
    EXPECT_EQ(download(), Result::NeedSignIn);

    sign_in();
    Services::set_behaviour(Services::Which::game, ServiceBehaviour::fail);
    EXPECT_EQ(upload(), Result::Failed);
    EXPECT_EQ(download(), Result::Failed);
    EXPECT_EQ(Prefs::all(), full_save);
}

TEST_F(SavesTest, AnUnansweredUploadLeavesTheKnownCloudCopyUsableButAnUnansweredDownloadDoesNot) {
    upload_the_full_save();
    Services::set_behaviour(Services::Which::game, ServiceBehaviour::silent);

    save().TryToCloudSave(note);
    // 244 steps of a quarter second make 61 seconds, enough for the manager to give up on a silent
    // service and answer `Failed` itself.
    step(4 * 61, 0.25f);
    EXPECT_TRUE(save().OverwriteNow());

    save().TryToCloudLoad(note);
    step(4 * 61, 0.25f);
    EXPECT_FALSE(save().OverwriteNow());
    EXPECT_EQ(answers, std::vector(2, Result::Failed));
}

TEST_F(SavesTest, AnAnswerAfterThePlayerWasToldOfAFailureChangesNothing) {
    upload_the_full_save();
    // Switching to `ok` lets the held answers through during the four steps; switching back to
    // `late` holds those of the requests that follow.
    const auto answer_late = [] {
        Services::set_behaviour(Services::Which::game, ServiceBehaviour::ok);
        step(4);
        Services::set_behaviour(Services::Which::game, ServiceBehaviour::late);
    };
    Services::set_behaviour(Services::Which::game, ServiceBehaviour::late);

    const Prefs::Values before = Prefs::all();
    save().TryToCloudSave(note);
    step(4 * 61, 0.25f);
    answer_late();
    EXPECT_EQ(Prefs::all(), before);

    save().TryToCloudLoad(note);
    step(4);
    // The `Success` dates from the first upload: the one that timed out in between did not replace
    // it, which fits with the known copy staying usable after a failed upload.
    EXPECT_EQ(save().last_sync_result(), Result::Success) << "a download under way has no outcome yet";
    step(4 * 61, 0.25f);
    answer_late();
    EXPECT_EQ(save().last_sync_result(), Result::Failed);
    EXPECT_FALSE(save().OverwriteNow());
    EXPECT_EQ(answers, std::vector(2, Result::Failed));
}

// Each answer belongs to its own request: a late one, of either kind, is never taken for the request that follows it.
TEST_F(SavesTest, ALateAnswerIsNeverTakenForTheNextRequest) {
    upload_the_full_save();
    const auto behave = [](ServiceBehaviour behaviour) { Services::set_behaviour(Services::Which::game, behaviour); };
    const auto give_up = [] { step(4 * 61, 0.25f); };
    const std::vector failed_then_done{Result::Failed, Result::Success};
    const auto offered = [] { return save().last_user_json() ? save().last_user_json()->ConvertToJson() : "none"; };

    {
        SCOPED_TRACE("an upload's late answer during a download");
        const Prefs::Values before = Prefs::all();
        behave(ServiceBehaviour::late);
        save().TryToCloudSave(note);
        give_up();
        // The second request starts while the first answer is still held, so both arrive in the
        // steps after `ok`. The list must then read `Failed`, `Success`, with no third entry for
        // the late one.
        save().TryToCloudLoad(note);
        behave(ServiceBehaviour::ok);
        step(4);
        EXPECT_EQ(answers, failed_then_done);
        EXPECT_EQ(Prefs::all(), before);
        EXPECT_EQ(offered(), Services::saved_game());
        EXPECT_TRUE(save().OverwriteNow());
    }
    {
        SCOPED_TRACE("a download's late answer during an upload");
        answers.clear();
        const std::string version = Prefs::get_text("VER");
        behave(ServiceBehaviour::late);
        save().TryToCloudLoad(note);
        give_up();
        save().TryToCloudSave(note);
        // Taken before the answer is let through: the service already has the text by now, and the
        // copy offered afterwards must be this one.
        const std::string uploaded = Services::saved_game();
        behave(ServiceBehaviour::ok);
        step(4);
        EXPECT_EQ(answers, failed_then_done);
        EXPECT_EQ(save().last_sync_result(), Result::Success);
        EXPECT_EQ(offered(), uploaded);
        // The rise is two, what one successful upload adds, so the abandoned download had no part
        // in it.
        EXPECT_EQ(parse_hex(Prefs::get_text("VER")), parse_hex(version).value_or(0) + 2);
        EXPECT_NEAR(FileIO::LoadStringToDouble("SNT"), WallClock::now_ms(), 100.0);
    }
    const std::pair<const char*, void (UserDataManager::*)(UserDataManager::callbackTryToCloud)> same_kind[] = {
        {"an upload's late answer during an upload that is never answered", &UserDataManager::TryToCloudSave},
        {"a download's late answer during a download that is never answered", &UserDataManager::TryToCloudLoad},
    };
    for (const auto& [trace, request] : same_kind) {
        SCOPED_TRACE(trace);
        answers.clear();
        const Prefs::Values before = Prefs::all();
        behave(ServiceBehaviour::late);
        (save().*request)(note);
        give_up();
        // The second request is never answered, so a `Success` here could only be the first one's
        // late answer taken for it.
        behave(ServiceBehaviour::silent);
        (save().*request)(note);
        give_up();
        EXPECT_EQ(answers, std::vector(2, Result::Failed));
        EXPECT_EQ(Prefs::all(), before);
    }
}

TEST_F(SavesTest, QuickChangesAreWrittenOnlyNowAndThen) {
    load({{"EXP", 1}});
    // Returns what the store holds after the call, not what was passed in; -1 means that the key
    // has never been written.
    const auto spend = [](Item kind, int left, const char* key) {
        save().SaveDiskItemTerm(kind, left);
        return Prefs::get_int(key, -1);
    };
    EXPECT_EQ(spend(Item::BULLET_9MM, 50, "ITM-101"), 50);
    // 49 comes right after 50 and is held back, so the store still says 50. The 0 that follows is
    // written at once, so running out is not lost to the wait.
    EXPECT_EQ(spend(Item::BULLET_9MM, 49, "ITM-101"), 50);
    EXPECT_EQ(spend(Item::BULLET_9MM, 0, "ITM-101"), 0);
    EXPECT_EQ(spend(Item::BULLET_556MM, 7, "ITM-102"), 7);
    EXPECT_EQ(spend(Item::BULLET_762MM, 7, "ITM-104"), -1);
    EXPECT_EQ(spend(Item::GEM, 2, "ZAM"), 2);
    EXPECT_EQ(spend(Item::COIN, 5, "COI"), -1);
    // After 61 seconds coins are written again, but 5.56 mm rounds and experience are not; another
    // 40 seconds let both through. The waits thus differ by kind, and these two steps lie on
    // either side of the longer ones.
    step(4 * 61, 0.25f);
    EXPECT_EQ(spend(Item::COIN, 6, "COI"), 6);
    EXPECT_EQ(spend(Item::BULLET_556MM, 5, "ITM-102"), 7);
    EXPECT_EQ(spend(Item::XP, 6, "EXP"), 1);
    step(4 * 40, 0.25f);
    EXPECT_EQ(spend(Item::XP, 6, "EXP"), 6);
    EXPECT_EQ(spend(Item::BULLET_556MM, 6, "ITM-102"), 6);
}

TEST_F(SavesTest, LocalTextsStayInsideTheDataFolder) {
    const TemporaryFolder folder;
    Services::open(folder / "data");
    EXPECT_TRUE(FileIO::SaveLocalText("notes/a", "text"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data/notes/a.txt"));
    // The path climbs two levels from `notes`, one more than leads back to the data folder, so it
    // is refused. The accepted name above also shows that subfolders are made and ".txt" is added.
    EXPECT_FALSE(FileIO::SaveLocalText("notes/../../a", "text"));
}

}  // namespace
}  // namespace vorn
