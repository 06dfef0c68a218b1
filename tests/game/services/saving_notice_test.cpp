#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "game/foundation/hub/game_control.h"
#include "game/screens/common/prompts.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"
#include "support/full_disk.h"
#include "support/lobby_test.h"
#include "support/stage_test.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using Page = VornView::TYPE;

/// Whether a line with that text is on the screen, with no curtain over it.
bool tells(const std::string& text) {
    const Ref<VornUI> ui = VornUI::Instance();
    if (!ui || (ui->qd_wall && ui->qd_wall->object().is_active())) return false;
    return std::ranges::any_of(ui->pop_manager->notice_lines(), [&](Ref<NoticeLine> line) {
        return line && line->object().is_active() && line->title_text->text == text;
    });
}

/// What the player sees and can do, which a word about saving must leave as it is.
struct Moment {
    Ref<VornView> page;
    Ref<Qop_Pop> pop;
    bool is_paused = false;

    static Moment now() { return {VornUI::Instance()->cur_page(), Qop_Pop::TOP_POP(), GameControl::pause_in_game}; }
    bool operator==(const Moment&) const = default;
};

void ask_something() { show_notice({"A question"}, "Of the player"); }

/// A place in the game, and what the player does once told, if anything.
struct Place {
    const char* where;
    std::function<void()> go;
    std::function<void()> then = [] {};
};

/// With the store on a folder of its own: a purchase that a full disk cannot take is told of over whatever the player
/// sees, within a few seconds, and so is its saving once the disk has room again; nothing else changes meanwhile.
template <class Fixture>
class SavingNoticeTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(Prefs::open(data.path()));
    }

    void expect_told_at(const Place& place) {
        SCOPED_TRACE(place.where);
        place.go();
        Fixture::run(.5f);
        const Moment before = Moment::now();
        Moment meanwhile;
        bool is_told = false, is_told_again = false;
        {
            // Nothing is checked while no file may grow, so that a failure is never lost on the way to a log file.
            const FullDisk full;
            buy_more_than_the_disk_holds();
            is_told = Fixture::run_until([&] { return tells(failing()); }, 2.f);
            Fixture::run(.5f);
            meanwhile = Moment::now();
            place.then();
            // A line that something sent away, as a pop that opens, comes back over it.
            is_told_again = Fixture::run_until([&] { return tells(failing()); }, 5.f);
        }
        ASSERT_TRUE(is_told);
        EXPECT_EQ(meanwhile, before);
        EXPECT_TRUE(is_told_again);
        EXPECT_TRUE(Fixture::run_until([&] { return tells(saving()); }, 8.f));
        EXPECT_FALSE(tells(failing()));
        EXPECT_TRUE(Fixture::run_until([&] { return !tells(saving()); }, 10.f));
        while (Qop_Pop::TOP_POP()) {
            Qop_Pop::TOP_POP()->closeNow();
            Fixture::run(.5f);
        }
    }

    static std::string failing() { return localized("STORE_FAILING"); }
    static std::string saving() { return localized("STORE_RECOVERED"); }
    /// Each time anew: the store writes only what changed.
    void buy_more_than_the_disk_holds() { Prefs::set_text("purchase", std::string(512 << 10, 'a' + purchases++ % 26)); }

    const TemporaryFolder data;
    int purchases = 0;
};

using LobbySavingTest = SavingNoticeTest<LobbyTest>;
using StageSavingTest = SavingNoticeTest<StageTest>;

TEST_F(LobbySavingTest, OnEveryPageAndOverEveryPop) {
    open_lobby();
    const auto open_page = [](Page page) {
        return [page] {
            VornUI::Instance()->changeCurPage(page);
            run(1.f);
        };
    };
    const Place places[] = {
        {"the idle lobby", [] {}},
        {"a page of the lobby", open_page(Page::SHOP)},
        {"a pop over a page", ask_something},
        {"a pop opened once told", open_page(Page::WEAPON_TOP), ask_something},
        {"another page opened once told", open_page(Page::TOP), open_page(Page::SKILL)},
        {"the next scene, once its curtain is up", [] {}, [] { load_scene("vorn_top_menu"); }},
    };
    for (const Place& place : places) expect_told_at(place);
}

TEST_F(StageSavingTest, InTheFightPausedAndUnderAPop) {
    start_arena();
    const Place places[] = {
        {"the fight", [] {}},
        {"the pause",
         [] {
             tap(Scene::find_object("pause"));
             run(1.f);
         }},
        {"a pop over the fight",
         [] {
             VornUI::Instance()->changeCurPage(Page::STAGE);
             run(1.f);
             ask_something();
         }},
        {"a pop opened over the fight once told", [] {}, ask_something},
        {"the pause opened once told", [] {}, [] { tap(Scene::find_object("pause")); }},
    };
    for (const Place& place : places) expect_told_at(place);
    EXPECT_EQ(runner()->cur_state(), VornRunner::State::StageRunning);
}

// Once the disk has room before the player could have seen the failure, as behind the curtain, nothing was lost and
// nothing is told.
TEST_F(LobbySavingTest, AFailureThatIsOverUnseenIsNotTold) {
    open_lobby();
    load_scene("vorn_top_menu");
    {
        const FullDisk full;
        buy_more_than_the_disk_holds();
        step(3);
    }
    step(3);
    ASSERT_TRUE(VornUI::Instance()->qd_wall->object().is_active());
    const auto says = [](const std::string& text) {
        return std::ranges::any_of(Scene::find_all<TextMesh>(),
                                   [&](Ref<TextMesh> shown) { return shown->text == text; });
    };
    EXPECT_FALSE(run_until([&] { return says(failing()) || says(saving()); }, 8.f));
}

}  // namespace
}  // namespace vorn
