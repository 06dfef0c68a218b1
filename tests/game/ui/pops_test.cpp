/*
 * Opens the pops of the interface scene, feeds them taps, held fingers and the back key, and
 * checks which one is on top, what is visible and what is reported. Pops form a stack: the top one
 * takes the input, and one closed beneath another finishes when it is uncovered. The closed
 * callback made by record() collects the answers, so their number shows how often pops have
 * finished. The later tests turn to notice lines, which come and go beside the pops and are
 * reused.
 */
#include "engine/render/renderer.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/foundation/defs/qv_def.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/box2d_drop.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/pops/qop_got_pop.h"
#include "game/ui/pops/qop_just_notice_pop.h"
#include "game/ui/pops/qop_select_pop.h"
#include "game/ui/root/just_btn.h"
#include "support/interface_test.h"

namespace vorn {
namespace {

class Pops : public InterfaceTest {
protected:
    // Seconds allowed for a pop to finish opening or closing before the next input or check.
    static constexpr float motion = .3f;

    void SetUp() override {
        InterfaceTest::SetUp();
        boot();
        dialog = part<Qop_Dialog>("dialog_pop");
        notice = part<Qop_JustNoticePop>("notice_pop");
        got = part<Qop_GotPop>("got_pop");
    }
    // Each finished pop adds one entry: the size of answers counts the closings, and the value
    // tells whether the result was an acceptance. The callback refers to this fixture, which
    // therefore has to outlive it.
    Qop_Pop::callbackClosed record() {
        return Qop_Pop::callbackClosed::unowned(
            [this](const Qop_Pop_Result* result) { answers.push_back(Qop_Dialog_Result::accepted(result)); });
    }
    static void tap_anywhere() { tap(Vec2(10, 10)); }
    static std::vector<std::string> line_texts() {
        std::vector<std::string> texts;
        for (const auto line : pops()->notice_lines()) texts.push_back(line->title_text->text);
        return texts;
    }

    Ref<Qop_Dialog> dialog;
    Ref<Qop_JustNoticePop> notice;
    Ref<Qop_GotPop> got;
    std::vector<bool> answers;
};

TEST_F(Pops, ADialogAnswers) {
    const std::function<void()> ways[] = {[&] { tap(dialog->ok_btn->object()); }, press_back,
                                          [&] { tap(dialog->cancel_btn->object()); }};
    for (const auto& answer : ways) {
        dialog->openNow(record());
        run(motion);
        // A tap beside the buttons must not answer a dialog. If it did, the list would hold more
        // than the three expected entries or other values.
        tap_anywhere();
        answer();
        run(motion);
    }
    EXPECT_EQ(answers, std::vector({true, false, false}));
}

TEST_F(Pops, TheTouchThatOpenedOneCannotCloseIt) {
    // The finger is already down when the notice opens and is lifted a second later, long after
    // the opening has ended. Without a check for a fresh touch this lift would count as the
    // closing tap.
    press({0, 0});
    notice->openNow(record());
    run(1.f);
    lift();
    run(motion);
    EXPECT_EQ(notice->main_act(), Qop_Pop::MAIN_ACT::OPENED);
}

TEST_F(Pops, OnlyTheTopOneTakesInput) {
    dialog->openNow(record());
    run(motion);
    notice->openNow(nullptr);
    run(motion);
    // The second pop is placed one unit along negative z, apart from the dialog at the bottom of
    // the stack.
    EXPECT_EQ(notice->object().local_position().z, -1.f);
    // The tap lands where the covered OK button is. It closes the notice, but must not reach the
    // dialog as well, so answers stays empty.
    tap(dialog->ok_btn->object());
    run(1.f);
    EXPECT_EQ(Qop_Pop::TOP_POP(), dialog);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Pops, TheWaitingPanelIsGoneOnceClosedThoughAPopOpenedOverIt) {
    const Ref<Qop_Pop> waiting = part<Qop_Pop>("waiting_pop");
    waiting->openNow(nullptr);
    run(motion);
    // The closing has only begun when the reward opens over it, so it has to end while covered.
    waiting->closeNow();
    got->openNow(nullptr);
    run(motion);
    EXPECT_EQ(Qop_Pop::TOP_POP(), got);
    EXPECT_FALSE(waiting->object().is_active()) << "it shows through the reward";
    got->closeNow();
    run(motion);
    EXPECT_EQ(Qop_Pop::TOP_POP(), nullptr);
}

TEST_F(Pops, OneClosedUnderAnotherIsNotSeenAndFinishesWhenUncovered) {
    dialog->openNow(record());
    run(motion);
    got->openNow(nullptr);
    dialog->closeNow();
    run(motion);
    EXPECT_EQ(Qop_Pop::TOP_POP(), got);
    EXPECT_FALSE(dialog->object().is_active()) << "it shows under the reward";
    // The dialog is hidden at once, but its report waits until the reward above it has gone. It
    // then counts as not accepted, since OK was not pressed.
    EXPECT_TRUE(answers.empty());
    got->closeNow();
    run(1.f);
    EXPECT_EQ(Qop_Pop::TOP_POP(), nullptr);
    EXPECT_EQ(answers, std::vector({false}));
}

TEST_F(Pops, OneThatIsOpenedAgainBeforeItHasFinishedIsListedOnceAndFinishesOnce) {
    using enum Qop_Pop::MAIN_ACT;
    // Reopening is tried from three points: while waiting for valid input, while shrinking, and at
    // the moment of hiding. For the first the notice is left open; the other two are reached
    // through closeNow.
    for (const Qop_Pop::MAIN_ACT state : {CHECK_VALID_INPUT, DECREASE, HIDDEN_NOW}) {
        answers.clear();
        // The finger keeps it from taking input until it is lifted.
        press({0, 0});
        notice->openNow(nullptr);
        if (state != CHECK_VALID_INPUT) notice->closeNow();
        ASSERT_TRUE(run_until([&] { return notice->main_act() == state; }, 1.f)) << enum_name(state);
        notice->openNow(record());
        // Depth 0 means that the notice is not stacked on top of its own earlier entry.
        EXPECT_EQ(notice->depth_step(), 0) << enum_name(state);
        lift();
        run(motion);
        tap_anywhere();
        run(motion);
        EXPECT_EQ(answers.size(), 1u) << enum_name(state);
        EXPECT_FALSE(Qop_Pop::TOP_POP()) << enum_name(state);
    }
}

TEST_F(Pops, ARewardOpenedAgainWhileItsBoxDropsIsListedOnce) {
    got->resetAll();
    got->createSilverBox();
    got->openNow(nullptr);
    step();
    // The second call comes one step into the drop and brings the recording callback in place of
    // the null one, so the single answer at the end belongs to it.
    got->openNow(record());
    EXPECT_EQ(got->depth_step(), 0);
    run(3.f);
    // The first tap opens the box, the second closes the pop.
    tap_anywhere();
    run(2 * motion);
    tap_anywhere();
    run(motion);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(Qop_Pop::TOP_POP());
}

TEST_F(Pops, NoneOutlivesItsScene) {
    dialog->openNow(record());
    notice->openNow(record());
    load_scene("interface");
    // The loaded scene replaced both pops, so there is nothing left to run, and their callbacks
    // must not fire for a closing that did not happen.
    EXPECT_FALSE(pops()->Run());
    EXPECT_TRUE(answers.empty());

    // This has to cope with a list whose pops went with their scene. A leftover entry would show
    // up as a depth above 0 for the next dialog.
    Qop_Pop::CloseAllPops();
    const auto next = part<Qop_Dialog>("dialog_pop");
    next->openNow(nullptr);
    EXPECT_EQ(next->depth_step(), 0);
    EXPECT_EQ(Qop_Pop::TOP_POP(), next);
}

TEST_F(Pops, ANoticeShowsAllItsLinesOnItsBoardBeforeItTakesInput) {
    notice->resetAll();
    notice->setTitle(QvDef::key_icon, .01f, "Mission");
    for (const char* text : {"one", "a much longer line than the board is wide by itself"}) {
        notice->setNoticeLine(QvDef::key_icon, .01f, text);
    }
    notice->openNow(record());
    run(.5f);
    // After half a second the lines are still being brought in, so this tap must be ignored. The
    // same tap closes the notice once they are complete.
    tap_anywhere();
    run(2.f);
    // Both corners of each text have to lie on the board, which must therefore grow with the long
    // line, and the lines have to stay below the title.
    for (const auto text : notice->pivot_etc->get_all_in_children<TextMesh>()) {
        EXPECT_TRUE(notice->board->bounds().contains(text->bounds().min()));
        EXPECT_TRUE(notice->board->bounds().contains(text->bounds().max()));
        EXPECT_LT(text->bounds().max().y, notice->title_text->bounds().min().y);
    }
    EXPECT_TRUE(answers.empty());
    tap_anywhere();
    run(motion);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Pops, ANoticeThatReplacesAnOpenOneFitsItsBoard) {
    // Nothing closes the notice between the two passes, so the second text replaces the first on
    // an open notice and the board has to be fitted anew.
    for (const char* text : {"Short", "A notice of\nseveral\nlines, one of which is wider than the narrowest board"}) {
        notice->resetAll();
        notice->setInfoText(text);
        notice->openNow(nullptr);
        run(motion);
        EXPECT_TRUE(notice->board->bounds().contains(notice->info_text->bounds().min())) << text;
        EXPECT_TRUE(notice->board->bounds().contains(notice->info_text->bounds().max())) << text;
    }
}

TEST_F(Pops, ARewardComesOutOfItsBoxAndLevelsUpEachTime) {
    // The second round repeats the first on the same pop, so anything that resetAll leaves behind
    // from the opened box, the icon or the effect would show.
    for (const std::size_t round : {1, 2}) {
        got->resetAll();
        got->createSilverBox();
        got->createIcon(QvDef::coin_icon, .01f);
        got->showLevelUpEff(4);
        got->openNow(record());
        // Time for the box to drop and reach full size. The icon stays hidden until the first tap
        // opens the box; the second tap starts the level-up, which shows 4 + 1 = 5, and the third
        // closes the pop.
        run(3.f);
        EXPECT_TRUE(is_near(got->object().get_in_children<Box2d_drop>()->pivot_inner_box->world_scale(), Vec3(1.f)));
        EXPECT_FALSE(got->pivot_icon->is_active());
        tap_anywhere();
        run(2 * motion);
        EXPECT_TRUE(got->pivot_icon->is_active());
        tap_anywhere();
        EXPECT_TRUE(got->levelup_eff->is_active());
        EXPECT_EQ(got->tm_level->text, "5");
        tap_anywhere();
        run(motion);
        EXPECT_EQ(answers.size(), round);
    }
}

TEST_F(Pops, AChoiceIsReportedOnceAndMayRefillTheList) {
    const auto select = part<Qop_SelectPop>("select_pop");
    std::vector<int> picks;
    const auto note = Qop_SelectPop::callbackSelected::unowned([&](int uid) { picks.push_back(uid); });
    // The callback refills the list while it is itself being called, and replaces itself with note
    // in doing so. That must neither break the running call nor lose the new entry.
    select->setNew(Qop_SelectPop::callbackSelected::unowned([&](int uid) {
        note(uid);
        select->setNew(note);
        select->addItem(9, "Farewell");
    }));
    select->addItem(7, "Yes");
    select->addItem(8, "No");
    select->openNow(nullptr);
    run(motion);
    // With two choices on offer, neither a tap elsewhere nor the back key picks one. Child 1 is
    // "No" with uid 8.
    tap_anywhere();
    press_back();
    tap(select->object().child(1));
    // The refilled list has a single entry, which a tap anywhere takes. Of these two taps one
    // reports 9 and the other must add nothing.
    tap_anywhere();
    tap_anywhere();
    EXPECT_EQ(picks, std::vector({8, 9}));
}

TEST_F(Pops, TheThreeNewestLinesStayUntilAPopOpens) {
    for (const char* text : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(pops()->ShowNoticeLine(text));
    // The text that is already the newest line is refused. The list runs from newest to oldest, so
    // a and b are the ones that were dropped.
    EXPECT_FALSE(pops()->ShowNoticeLine("e"));
    EXPECT_EQ(line_texts(), std::vector<std::string>({"e", "d", "c"}));

    pops()->ShowNoticeTimeLeft(QvDef::timer_icon, .01f, "time", {3, 3, 0});
    const Ref<NoticeLine> flying = pops()->notice_lines().front();
    dialog->openNow(nullptr);
    // Opening a pop clears the ordinary lines at once, but the time line remains until it has
    // flown to the target given above.
    EXPECT_EQ(line_texts(), std::vector<std::string>({"time"}));
    run(.4f);
    EXPECT_TRUE(line_texts().empty());
    EXPECT_TRUE(is_near(flying->object().position(), {3, 3, 0}, .1f));
}

TEST_F(Pops, LinesWithoutBackgroundLookTheSameWhenReused) {
    const auto show_two = [] {
        pops()->ShowNoticeLineNoBG(QvDef::coin_icon, .01f, "first");
        pops()->ShowNoticeLineNoBG(QvDef::coin_icon, .01f, "second");
        run(1.5f);
        // The newest line comes first, so index 1 is "first", which has been pushed up by
        // "second".
        const auto lines = pops()->notice_lines();
        const Bounds upper = lines[1]->title_text->bounds(), lower = lines[0]->title_text->bounds();
        EXPECT_GT(upper.min().y, lower.max().y);
        // Long enough for both lines to expire, so that the next call finds them free for reuse.
        run(3.f);
        return upper.center;
    };
    const Vec3 fresh = show_two();
    // A reused line that kept its old offset would end up elsewhere. The child count of 2 shows
    // that the second call created no new lines.
    EXPECT_TRUE(is_near(show_two(), fresh));
    EXPECT_EQ(pops()->pivot_notice->child_count(), 2);
}

TEST_F(Pops, TheBottomLineSitsLowAndShowsTheEndOfItsTintAtOnceSinceItStaysUntilTakenAway) {
    pops()->showNoticeBottom("LESSON_MOVE");
    const Ref<NoticeLine> line = pops()->bottom_notice_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->object().local_position(), Vec3(0, -3.5f, 0));
    // A wait of 0 stands for no time limit here: the line is still active three seconds later.
    EXPECT_EQ(line->wait_tick, 0.f);
    const Ref<Renderer> background = line->title_tint->object().get<Renderer>();
    EXPECT_NEAR(background->own_material().color.a, 192.f / 255.f, 1e-3f);
    run(3.f);
    EXPECT_NEAR(background->own_material().color.a, 192.f / 255.f, 1e-3f);
    EXPECT_TRUE(line->object().is_active());
}

TEST_F(Pops, AWhisperBlinksForItsLifetime) {
    pops()->ShowNoticeLine_Whisper("psst", 2.f);
    const Ref<TextMesh> text = pops()->notice_lines().front()->title_text;
    // Blinking must not switch the text off altogether: it stays enabled for at least 2.4 seconds
    // and is disabled within the following .3, a little after the requested 2 seconds.
    EXPECT_FALSE(run_until([&] { return !text->is_enabled(); }, 2.4f));
    EXPECT_TRUE(run_until([&] { return !text->is_enabled(); }, .3f));
    run(1.f);
    EXPECT_TRUE(line_texts().empty());
}

}  // namespace
}  // namespace vorn
