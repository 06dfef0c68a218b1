/*
 * Plays the lessons of the first stages as a newcomer meets them. It checks their order and their
 * saved marks, what they draw (hand, hole, frame, thumbs and lines), and how all this gives way to
 * the pause, a notice or a defeat. To reach a lesson, the helpers load its stage, mark the earlier
 * ones as done, read the marks back and tap until the lesson waits to be cleared. Some tests are
 * repeated for several screen shapes, others for each lesson that holds the hero in place.
 */
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "game/ai/ai_manager.h"
#include "game/combat/boxes/gun_box.h"
#include "game/effects/rings/spread.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/tutorials/hinter.h"
#include "game/stage/tutorials/hinter_hand_control.h"
#include "game/stage/tutorials/thumb_hint.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "support/screen_shape.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

class Lessons : public StageTest {
protected:
    // Set in the constructor because it runs before SetUp().
    Lessons() { with_lessons = true; }

    static Ref<TutorialManager> lessons() { return hub()->tutorial_manager; }
    // A missing lesson gives "none", so tags can be compared without asking first whether there is
    // a lesson.
    static std::string tag_of(Ref<Tutorial> lesson) { return lesson ? lesson->tutorial_tag : "none"; }
    // Being current is not enough: the lesson must also have reached CheckClear, past its opening
    // notices. The tag is compared first, which keeps act() from being called when there is no
    // lesson, so the tag must be a real lesson's and not "none".
    static bool wait_for_lesson(const std::string& tag) {
        return tap_until([&] {
            const Ref<Tutorial> lesson = runner()->cur_tutorial();
            return tag_of(lesson) == tag && lesson->act() == Tutorial::ACT::CheckClear;
        });
    }

    /// Stage 0-1 at its reload lesson, the barrel's lesson behind it.
    static bool reach_the_reload_lesson() {
        load_scene("stage_0_1");
        lessons()->LoadDiskAll();
        // The next line asks the current lesson for its target, which is the barrel only when this
        // wait has succeeded.
        if (!wait_for_lesson("lesson_barrel")) return false;
        runner()->crashWith_Box(1000.f, runner()->cur_tutorial()->shot_target()->get<GunBox>(), {}, axis::up);
        return wait_for_lesson("lesson_reload");
    }

    /// Stage 0-1 at its last lesson, with both of its thumbs out.
    static bool reach_the_run_and_gun_lesson() {
        load_scene("stage_0_1");
        // With both earlier marks saved before they are read back, the run and gun lesson is the
        // first one left to play.
        for (const char* done : {"lesson_barrel", "lesson_reload"}) lessons()->SaveDisk(done);
        lessons()->LoadDiskAll();
        return wait_for_lesson("lesson_run_and_gun");
    }

    // The key is held for one step and released for another, so each call counts as one press and
    // a following call as a new one.
    static void press_back() {
        Input::set_key(Key::back, true);
        step();
        Input::set_key(Key::back, false);
        step();
    }

    /// A notice over play, as one that tells of a reward: the page stays play's.
    static void open_notice() {
        const Ref<Qop_Pop> notice = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::JUST_NOTICE);
        // The manager hands out its pop by kind, so whatever an earlier use left in it is cleared
        // before it opens.
        notice->resetAll();
        notice->openNow(nullptr);
    }
    static bool shows_a_notice_over_play() {
        return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == Qop_Pop::KIND::JUST_NOTICE &&
               VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE);
    }

    /// The lessons' thumbs that are drawn.
    static int shown_thumbs() {
        // A thumb can exist with nothing to draw. It counts only while a sprite renderer is found
        // below it.
        return static_cast<int>(std::ranges::count_if(Scene::find_all<ThumbHint>(), [](Ref<ThumbHint> thumb) {
            return bool(thumb->object().get_in_children<SpriteRenderer>());
        }));
    }
};

TEST_F(Lessons, ComeInStrictOrderUntilTheirStageIsLeftBehind) {
    start_arena();
    EXPECT_EQ(tag_of(lessons()->GetStageTutorialTemplate("arena")), "none");
    EXPECT_EQ(tag_of(lessons()->GetStageTutorialTemplate("stage_0_0")), "lesson_move");
    lessons()->SaveDisk("lesson_move");
    EXPECT_EQ(Prefs::get_int("lesson_move"), 1);
    EXPECT_EQ(tag_of(lessons()->GetStageTutorialTemplate("stage_0_0")), "lesson_shoot");
    lessons()->SaveDisk("lesson_shoot");

    // Once 0-1 is the current stage, the lessons of the stage before are over. The test never
    // saves lesson_gate itself, yet its mark is there afterwards.
    hub()->sector_manager->setCurrentStageBySceneName("stage_0_1");
    EXPECT_EQ(tag_of(lessons()->GetStageTutorialTemplate("stage_0_1")), "lesson_barrel");
    EXPECT_TRUE(Prefs::has("lesson_gate"));

    lessons()->SaveDisk("lesson_lobby");
    EXPECT_EQ(tag_of(lessons()->GetTopTutorialTemplate()), "none") << "the skill lesson waits for experience";
    DontDestroyRes::MY_XP->increase_n_save_Quantity(1000);
    EXPECT_EQ(tag_of(lessons()->GetTopTutorialTemplate()), "lesson_skills");
}

TEST_F(Lessons, TheThumbShowsTheWayAndGivesWayToAFinger) {
    start_stage("stage_0_0");
    ASSERT_TRUE(wait_for_lesson("lesson_move"));
    const auto thumb = Scene::find<ThumbHint>();
    ASSERT_TRUE(run_until([&] { return thumb->act() == ThumbHint::ACT::Stay; }, 3.f));
    const Ref<Object> stick = player()->left_pad->base_img;
    // At rest the thumb lies to the left of the stick's middle, as far out as the pad's radius: it
    // shows how far the stick can be pushed.
    const Vec3 slide = thumb->object().position() - stick->position();
    EXPECT_LT(slide.x, 0.f);
    EXPECT_NEAR(glm::length(Vec2(slide)), player()->left_pad->radius_from_center_pivot, .05f);

    // A real finger on the stick sends the thumb away, and lifting it starts the thumb's slide
    // anew.
    Input::finger_down(0, screen_position(stick));
    step(3);
    EXPECT_EQ(thumb->act(), ThumbHint::ACT::None);
    Input::finger_up(0, screen_position(stick));
    step(3);
    EXPECT_EQ(thumb->act(), ThumbHint::ACT::Move);

    move_player(*runner()->cur_tutorial()->destination());
    ASSERT_TRUE(wait_for_lesson("lesson_shoot"));
    // The reference turns false once its object is gone, so the first lesson's thumb must not live
    // on into the next.
    EXPECT_FALSE(thumb);
}

TEST_F(Lessons, TheHandFollowsTheReloadButtonUntilAReloadEnds) {
    load_scene("stage_0_1");
    lessons()->LoadDiskAll();
    ASSERT_TRUE(wait_for_lesson("lesson_barrel"));
    runner()->crashWith_Box(1000.f, runner()->cur_tutorial()->shot_target()->get<GunBox>(), {}, axis::up);
    ASSERT_TRUE(wait_for_lesson("lesson_reload"));
    const auto hinter = Scene::find<Hinter>();
    const Ref<Object> button = runner()->cur_tutorial()->hinted_button()->object();
    // The hole's centre is given from 0 to 1 over a square in the middle of the screen, measured
    // here by the screen's width. On a screen 1280 wide, .75 lies (.75 - .5) * 1280 = 320 pixels
    // right of the middle.
    const Vec2 hole = hinter->hole_renderer->own_material().vectors.at("_Center");
    EXPECT_LT(glm::distance((hole - .5f) * Screen::size().x + Screen::size() / 2.f, screen_position(button)), 2.f);

    // Reloading a full magazine does not clear the lesson. It answers with a thumb that asks for
    // shots instead.
    tap(button);
    run(.5f);
    EXPECT_TRUE(Scene::find<ThumbHint>()) << "a full magazine asks for shots first";
    const Vec2 stick = screen_position(player()->right_pad->base_img);
    Input::finger_down(0, stick);
    step(2);
    // The finger stays 80 pixels to the side of the stick, which keeps the hero shooting until a
    // reload has run to its end and the lesson has saved its mark.
    Input::finger_move(0, stick + Vec2(80.f, 0.f));
    EXPECT_TRUE(run_until([] { return Prefs::has("lesson_reload"); }, 10.f));
    Input::finger_up(0, stick);
    EXPECT_TRUE(wait_for_lesson("lesson_run_and_gun"));
    EXPECT_FALSE(hinter);
}

/// Where the renderers of an object and its children are drawn, in pixels from the lower left, without what they cast
/// on the ground.
Rect drawn(Ref<Object> root) {
    // Empty until the first renderer that counts, so the box never grows to take in a point where
    // nothing is drawn.
    std::optional<Bounds> box;
    for (const Ref<Renderer> renderer : root->get_all_in_children<Renderer>()) {
        if (!renderer->object().is_active() || renderer.as<Projector>()) continue;
        box = box ? box->merged(renderer->bounds()) : renderer->bounds();
    }
    // The object's layer picks the camera, which brings parts of the page and things in the stage
    // into the same pixels, where they can be compared. With nothing drawn the result has no
    // width, and a caller has to rule that out before trusting a comparison.
    return box ? seen_by(EtcUtil::GetEnableCamera(root->layer()), *box) : Rect{};
}

/// The reload lesson darkens all of the screen but a hole at the hand, whatever the window's shape.
class ShapedLessons : public OnScreenShape<Lessons> {
protected:
    /// Fails where a lesson's thumb is cut by the screen's side in the next four seconds, through its slides and rests.
    static void expect_thumbs_whole_across(const char* lesson) {
        // Counts the thumbs that were really measured. Without it the 240 frames could pass with
        // no thumb in any of them.
        int seen = 0;
        for (int frame = 0; frame < 240; ++frame) {
            step();
            for (const Ref<ThumbHint> thumb : Scene::find_all<ThumbHint>()) {
                // A thumb in None has no sprite to measure, and the next line would ask for one.
                if (thumb->act() == ThumbHint::ACT::None) continue;
                const Rect at = drawn(thumb->object().get_in_children<SpriteRenderer>()->object());
                ++seen;
                EXPECT_GE(at.x, 0.f) << lesson << ": a thumb is cut by the left side at frame " << frame;
                EXPECT_LE(at.x + at.width, Screen::size().x) << lesson << ": by the right side at frame " << frame;
            }
        }
        EXPECT_GT(seen, 0) << lesson;
    }
};

TEST_P(ShapedLessons, TheReloadLessonDarkensAllButTheHand) {
    ASSERT_TRUE(reach_the_reload_lesson());
    const auto hinter = Scene::find<Hinter>();
    // The hole is cut into one dark picture, whose edges must reach or pass all four sides of the
    // screen.
    const Rect shade = seen_by(EnvInfo::Instance()->GetCamera(EnvInfo::POP), hinter->hole_renderer->bounds());
    EXPECT_LE(shade.x, 0.f);
    EXPECT_LE(shade.y, 0.f);
    EXPECT_GE(shade.x + shade.width, Screen::size().x);
    EXPECT_GE(shade.y + shade.height, Screen::size().y);

    const Vec2 hole = hinter->hole_renderer->own_material().vectors.at("_Center");
    // The dark square is measured by the longer side so that it covers the shorter one too. At 720
    // by 1480, a centre of .75 in height lies .25 * 1480 = 370 pixels from the middle; reckoned by
    // the width it would be only 180.
    const float longer_side = std::max(Screen::size().x, Screen::size().y);
    const Vec2 ring = screen_position(hinter->spread_ex->object());
    EXPECT_LT(glm::distance((hole - .5f) * longer_side + Screen::size() / 2.f, ring), 2.f);
}

/// The barrel lesson's line, under the top panel, lies clear of the barrel that it asks the player to shoot and of the
/// marker over it, of the hero and of the panels, whole on the screen.
TEST_P(ShapedLessons, TheBarrelLessonsLineLeavesItsBarrelInSight) {
    load_scene("stage_0_1");
    lessons()->LoadDiskAll();
    ASSERT_TRUE(wait_for_lesson("lesson_barrel"));
    run(2.f);  // the line has popped in
    const Ref<Qop_StageView> display = runner()->stage_view();
    const Rect line = drawn(display->top_ui->pivot_tutorial);
    // A line that is not drawn has no width and would pass every overlap check below for nothing.
    ASSERT_GT(line.width, 0.f);
    expect_within_screen(line, "the lesson's line");
    const struct {
        const char* what;
        Ref<Object> object;
    } clear_of[] = {{"the barrel and its marker", runner()->cur_tutorial()->shot_target()},
                    {"the hero", &player()->object()},
                    {"the weapon bar", &display->ui_stage_right->object()},
                    {"the hit points", &display->top_ui->hp_bar->object()}};
    for (const auto& [what, object] : clear_of) {
        const Rect other = drawn(object);
        EXPECT_FALSE(overlap(line, other))
            << "the line lies over " << what << ": " << line.x << " " << line.y << " " << line.width << " "
            << line.height << " and " << other.x << " " << other.y << " " << other.width << " " << other.height;
    }
}

/// The lessons' thumbs are seen whole across the screen, however near its side the stick lies.
TEST_P(ShapedLessons, TheWalkingLessonsThumbIsNeverCutByTheScreensSide) {
    load_scene("stage_0_0");
    lessons()->LoadDiskAll();
    ASSERT_TRUE(wait_for_lesson("lesson_move"));
    expect_thumbs_whole_across("lesson_move");
}

TEST_P(ShapedLessons, TheRunAndGunLessonsThumbsAreNeverCutByTheScreensSide) {
    ASSERT_TRUE(reach_the_run_and_gun_lesson());
    expect_thumbs_whole_across("lesson_run_and_gun");
}

// One shape is taller than it is wide and the others go from 4:3 through 16:9 to 20:9, so either
// side gets to be the longer one and the widths differ widely.
INSTANTIATE_TEST_SUITE_P(, ShapedLessons,
                         testing::Values(ScreenShape(720, 1480), ScreenShape(1024, 768), ScreenShape(1280, 720),
                                         ScreenShape(2400, 1080)),
                         shape_name);

TEST_F(Lessons, TheReloadLessonComesBackWithItsPageAfterThePause) {
    ASSERT_TRUE(reach_the_reload_lesson());
    const auto hinter = Scene::find<Hinter>();
    const Ref<JustBtn> button = runner()->cur_tutorial()->hinted_button();
    // Gives the hand first and the hole second. Looking at both together shows that neither comes
    // or goes alone.
    const auto shown = [&] {
        return std::pair(hinter->hand_point->object().is_active(), hinter->hole_renderer->object().is_active());
    };
    ASSERT_EQ(shown(), std::pair(true, true));

    press_back();
    run(.5f);
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(VornView::TYPE::OPTION));
    EXPECT_EQ(shown(), std::pair(false, false)) << "nothing of the lesson lies over the pause";
    press_back();
    run(.5f);
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE));
    EXPECT_EQ(shown(), std::pair(true, true)) << "the hand and the hole are back";
    EXPECT_TRUE(Scene::find<NoticeLine>()) << "and so is its line";

    // As the magazine is still full, the answer to this tap is the thumb. It would not appear if
    // the lesson had stopped listening during the pause.
    tap(button->object());
    run(.5f);
    EXPECT_TRUE(Scene::find<ThumbHint>()) << "the lesson still answers the button";
}

/// A step may frame a place or the button that it points at. The frame blinks, waits with the rest of the step while
/// the pause stands in for play, and is back with the hand the moment that play is.
TEST_F(Lessons, AStepsFrameComesBackWithItsPage) {
    // The step is opened by hand below. The stage's own lessons are turned off before the stage
    // starts, so that none of them brings a hinter as well.
    with_lessons = false;
    // An empty tag frames a place and shows no hand; "reload" frames that button and points the
    // hand at it.
    for (const std::string button_tag : {"", "reload"}) {
        SCOPED_TRACE(button_tag.empty() ? "a place" : button_tag);
        start_stage("stage_0_0");
        run(1.f);
        TutorialStep framing;
        framing.view_type = VornView::TYPE::STAGE;
        framing.hand_tag = button_tag;
        framing.show_hand = !button_tag.empty();
        framing.show_rect = true;
        const Ref<Hinter> hinter = VornUI::Instance()->pop_manager->ShowHinter(framing);
        ASSERT_TRUE(hinter && hinter->rect_line);
        const Ref<Object> frame = hinter->rect_line->object();
        EXPECT_TRUE(frame->is_active());

        press_back();
        ASSERT_TRUE(run_until([] { return VornUI::Instance()->IsEqualCurPage(VornView::TYPE::OPTION); }, 1.f));
        // Watches for two whole seconds, since the frame blinks and a single look could fall into
        // a moment when it is off anyway.
        EXPECT_FALSE(run_until([&] { return frame->is_active(); }, 2.f)) << "over the pause";
        // press_back() would let a second step pass. Here the frame has only the step of the key
        // press itself to come back in, and the page may still be opening.
        Input::set_key(Key::back, true);
        step();
        Input::set_key(Key::back, false);
        ASSERT_TRUE(VornUI::Instance()->IsEqualCurOrOpenPage(VornView::TYPE::STAGE));
        EXPECT_TRUE(frame->is_active()) << "back with play";
        if (framing.show_hand) {
            EXPECT_TRUE(hinter->hand_point->object().is_active());
            const Ref<Object> button =
                VornUI::Instance()->SearchPage(VornView::TYPE::STAGE)->SearchButton("reload", -1);
            // The frame has to return to the button it points at, and not merely somewhere on the
            // screen.
            EXPECT_LT(glm::distance(screen_position(frame), screen_position(button)), 2.f);
        }
        // Seen on, then off, then on again, which takes a blink; a frame that merely stayed or
        // vanished would fail one of the two.
        EXPECT_TRUE(run_until([&] { return !frame->is_active(); }, 2.f)) << "and blinks";
        EXPECT_TRUE(run_until([&] { return frame->is_active(); }, 1.f));
    }
}

/// Whatever takes play off the screen, or lies over it, takes the lesson's thumbs with it, and brings them back if play
/// comes back.
TEST_F(Lessons, TheThumbsAreDrawnOnlyOverPlay) {
    // Each case says how play is left, how to tell that it has been left, and whether the back key
    // brings it back.
    const struct {
        const char* away;
        std::function<void()> leave;
        std::function<bool()> is_away;
        bool comes_back;
    } cases[] = {
        {"the pause", press_back, [] { return VornUI::Instance()->IsEqualCurPage(VornView::TYPE::OPTION); }, true},
        {"a notice", open_notice, shows_a_notice_over_play, true},
        {"a defeat", [] { runner()->playerHurtMax(); },
         [] { return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == Qop_Pop::KIND::MISSION; }, false},
    };
    // The stage is loaded anew for each case, so that no pause, notice or defeat carries over into
    // the next.
    for (const auto& [away, leave, is_away, comes_back] : cases) {
        ASSERT_TRUE(reach_the_run_and_gun_lesson()) << away;
        ASSERT_EQ(shown_thumbs(), 2) << away;
        leave();
        ASSERT_TRUE(run_until(is_away, 10.f)) << away;
        // A second more than needed to leave play, so that a thumb that came back late over the
        // pause or the notice would be counted.
        run(1.f);
        EXPECT_EQ(shown_thumbs(), 0) << away;
        if (!comes_back) continue;
        // The same key ends both the pause and the plain notice, while a defeat has no way back
        // and was passed over above.
        press_back();
        run(.5f);
        EXPECT_EQ(shown_thumbs(), 2) << away;
    }
}

/// The last lesson of 0-1 brings foes that hurt: the player can pause at each moment of it, and the lesson waits for
/// play and comes back. The back key on its notice is taken for the pause, not for the notice's tap.
TEST_F(Lessons, TheRunAndGunLessonCanBePausedAtEachMoment) {
    load_scene("stage_0_1");
    for (const char* done : {"lesson_barrel", "lesson_reload"}) lessons()->SaveDisk(done);
    lessons()->LoadDiskAll();
    // OPENED leaves out a notice that is still on its way in or already closing.
    const auto notice_is_open = [] {
        return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == Qop_Pop::KIND::JUST_NOTICE &&
               Qop_Pop::TOP_POP()->main_act() == Qop_Pop::MAIN_ACT::OPENED;
    };
    // wait_for_lesson() would tap on past the notice until the lesson waits to be cleared. This
    // wait stops earlier, while the notice is still open.
    ASSERT_TRUE(
        tap_until([&] { return tag_of(runner()->cur_tutorial()) == "lesson_run_and_gun" && notice_is_open(); }));
    run(2.f);  // its lines have come in
    const auto is_paused = [] { return VornUI::Instance()->IsEqualCurPage(VornView::TYPE::OPTION); };
    // The lesson's target is one of its foes, so having none means that the fight has not begun.
    const auto has_foes = [] { return bool(runner()->cur_tutorial()->shot_target()); };

    press_back();
    ASSERT_TRUE(run_until(is_paused, 2.f)) << "the back key on the notice pauses";
    // Long enough for the notice to return or the foes to arrive, if the lesson's own clock went
    // on during the pause.
    run(5.f);
    EXPECT_FALSE(Qop_Pop::TOP_POP()) << "nothing of the lesson comes over the pause";
    EXPECT_FALSE(has_foes()) << "and its fight has not begun";
    press_back();
    ASSERT_TRUE(run_until(notice_is_open, 3.f)) << "the notice comes back with play";
    EXPECT_TRUE(VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE));

    run(2.f);
    tap(Screen::size() * Vec2(.5f, .2f));
    ASSERT_TRUE(run_until([] { return !Qop_Pop::TOP_POP(); }, 2.f));
    // The second moment: the notice has been tapped away, but the lesson is not yet waiting to be
    // cleared. After four seconds of pause it must still get there and have its foes.
    press_back();
    ASSERT_TRUE(run_until(is_paused, 2.f)) << "while it brings its foes";
    run(4.f);
    press_back();
    ASSERT_TRUE(wait_for_lesson("lesson_run_and_gun"));
    ASSERT_TRUE(has_foes());

    // The third moment uses the button on the screen, as the fight is on and the player's thumbs
    // are in use.
    tap(runner()->stage_view()->top_ui->pause_btn->object());
    ASSERT_TRUE(run_until(is_paused, 2.f)) << "the pause button works while the foes fight";
    // Read after the pause has begun, so any loss in the next three seconds would be a blow struck
    // during the pause.
    const float hurt = hit_points(player());
    run(3.f);
    EXPECT_EQ(hit_points(player()), hurt);
    press_back();
    ASSERT_TRUE(run_until([] { return VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE); }, 2.f));
    run(.5f);
    EXPECT_EQ(shown_thumbs(), 2) << "the lesson is back";
    EXPECT_EQ(tag_of(runner()->cur_tutorial()), "lesson_run_and_gun");
}

/// The line at the foot of the screen that the first lessons show stands over play alone: the pause's buttons, a notice
/// and the result of a defeat reach down to where it lies.
TEST_F(Lessons, TheBottomLineStandsOnlyOverPlay) {
    start_stage("stage_0_0");
    ASSERT_TRUE(wait_for_lesson("lesson_move"));
    // The line may be gone altogether or only switched off; both count as not shown.
    const auto line_shown = [] {
        const Ref<NoticeLine> line = VornUI::Instance()->pop_manager->bottom_notice_line();
        return line && line->object().is_active();
    };
    run(1.f);
    ASSERT_TRUE(line_shown());

    press_back();
    run(.5f);
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(VornView::TYPE::OPTION));
    EXPECT_FALSE(line_shown()) << "over the pause";
    press_back();
    run(.5f);
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE));
    EXPECT_TRUE(line_shown()) << "back with play";

    // The page stays play's under a notice, so the line cannot go by the page alone and has to
    // heed the pop on top as well.
    open_notice();
    ASSERT_TRUE(run_until(shows_a_notice_over_play, 1.f));
    run(.5f);
    EXPECT_FALSE(line_shown()) << "under a notice over play";
    press_back();
    run(.5f);
    ASSERT_FALSE(Qop_Pop::TOP_POP());
    EXPECT_TRUE(line_shown()) << "back once the notice is closed";

    // The defeat comes last, because play does not return after it and nothing could be checked
    // behind it.
    runner()->playerHurtMax();
    ASSERT_TRUE(
        run_until([] { return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == Qop_Pop::KIND::MISSION; }, 10.f));
    run(1.f);
    EXPECT_FALSE(line_shown()) << "over a defeat";
}

/// A newcomer who stops to read meets no foe while a lesson holds a stick or the trigger. Each case is a stage, its
/// lesson and where the hero stands for it, and a name where one lesson comes twice.
struct HeldLesson {
    const char* stage;
    const char* lesson;
    // Empty where the hero stays at the start of the stage.
    std::optional<Vec3> place;
    // Null takes the lesson's own name for the test. A lesson listed twice needs a name here,
    // since the names within a suite must differ.
    const char* name = nullptr;
};

class HeldLessons : public Lessons, public testing::WithParamInterface<HeldLesson> {};

TEST_P(HeldLessons, NoFoeComesWhileALessonHoldsTheHero) {
    const auto& [stage, lesson, place, name] = GetParam();
    load_scene(stage);
    // Marks every lesson that stands before the wanted one in the list, and so relies on the list
    // being in the order of play.
    for (const auto& entry : lessons()->arStageTutorial) {
        const std::string& tag = entry.tutorial_template->tutorial_tag;
        if (tag == lesson) break;
        lessons()->SaveDisk(tag);
    }
    lessons()->LoadDiskAll();
    // The hero is moved only once the stage runs, and before the lesson is waited for, so that it
    // comes to him at the place under test.
    ASSERT_TRUE(tap_until([] { return runner()->cur_state() == VornRunner::State::StageRunning; }));
    if (place) move_player(*place);
    ASSERT_TRUE(wait_for_lesson(lesson));
    const auto foes = [] {
        return std::ranges::count_if(runner()->ai_manager->characters(), [](Ref<GunCh> character) {
            return character != player() && !character->is_die();
        });
    };
    // Foes that sleep in the stage from the start are counted too, so the later count is compared
    // with this one and not with zero.
    const auto foes_at_first = foes();
    // Only ever lowered. A stage without living foes leaves it at 100, which passes the check for
    // more than 2.
    float nearest = 100.f;
    // Besides asking for the hero's death, this notes the nearest foe each time it is called.
    // run_until() calls it over and over, so a foe that comes close and goes away again is
    // noticed.
    const auto is_beaten = [&] {
        for (const Ref<GunCh> foe : runner()->ai_manager->characters()) {
            if (foe == player() || foe->is_die()) continue;
            nearest = std::min(nearest, glm::distance(foe->object().position(), player()->object().position()));
        }
        return player()->is_die();
    };
    EXPECT_FALSE(run_until(is_beaten, 90.f));
    EXPECT_EQ(foes(), foes_at_first) << "no foe rose";
    EXPECT_GT(nearest, 2.f);
    // Full hit points show that nothing touched him in ninety seconds, even from afar.
    EXPECT_EQ(hit_points(player()), player()->stats->hp().getMaxFLT());
    EXPECT_EQ(tag_of(runner()->cur_tutorial()), lesson) << "the lesson still waits";
}

/// Stage 0-1 made a survival stage of forty seconds, whose foes fly into a rage at twenty: while a lesson holds the
/// hero, its clocks wait with its spawners, and with the lessons done they run.
TEST_F(Lessons, TheClocksWaitWhileALessonHoldsTheHero) {
    // Keeps everything of stage 0-1 except the mission and its times, so the barrel and reload
    // lessons find what they need.
    define("scenes", "survival_0_1: {extends: stage_0_1, with: {mission: ALIVE, time: 40, rage: 20}}");
    for (const bool is_held : {true, false}) {
        SCOPED_TRACE(is_held ? "held" : "free");
        load_scene("survival_0_1");
        // The campaign does not know the scene made here, so it is told to take it for stage 0-1.
        hub()->sector_manager->setCurrentStageBySceneName("stage_0_1");
        for (auto& entry : lessons()->arStageTutorial) {
            // Lessons are tied to a scene by its name. Those of 0-1 are moved to the new name, or
            // none would start here.
            if (entry.need_scene_name == "stage_0_1") entry.need_scene_name = "survival_0_1";
            // In the free round every lesson is marked as done, which leaves nothing to hold the
            // hero.
            if (!is_held) lessons()->SaveDisk(entry.tutorial_template->tutorial_tag);
        }
        lessons()->LoadDiskAll();
        if (is_held) {
            ASSERT_TRUE(wait_for_lesson("lesson_barrel"));
        } else {
            wait_for_play();
        }
        ASSERT_EQ(runner()->mission_state(), StageMission::STATE::RUN);
        const float time_left = runner()->mission.remain_tick();
        ASSERT_GT(time_left, 30.f);
        // With nearly 40 seconds on the clock, 25 more leave about 15: past the rage at 20 when
        // the clock runs, and no change at all when a lesson holds it.
        run(25.f);
        if (is_held) {
            EXPECT_EQ(runner()->mission.remain_tick(), time_left);
            EXPECT_FALSE(runner()->is_outrage());
            // Together with the 25 before, that is 45 seconds, longer than the whole stage. A
            // running clock would have ended the mission by now.
            run(20.f);
            EXPECT_EQ(runner()->mission_state(), StageMission::STATE::RUN) << "the stage is not won by waiting";
            EXPECT_EQ(tag_of(runner()->cur_tutorial()), "lesson_barrel");

            runner()->crashWith_Box(1000.f, runner()->cur_tutorial()->shot_target()->get<GunBox>(), {}, axis::up);
            ASSERT_TRUE(wait_for_lesson("lesson_reload"));
            // Read anew, because the clock may run between the barrel's lesson and this one. The
            // 45 seconds that follow are again longer than the stage.
            const float at_the_reload = runner()->mission.remain_tick();
            run(45.f);
            EXPECT_EQ(runner()->mission.remain_tick(), at_the_reload);
            EXPECT_FALSE(runner()->is_outrage());
            EXPECT_EQ(runner()->mission_state(), StageMission::STATE::RUN);
        } else {
            // The free round shows that the clock and the rage do work in this scene, so the
            // standstill above is the lesson's doing.
            EXPECT_NEAR(runner()->mission.remain_tick(), time_left - 25.f, .1f);
            EXPECT_TRUE(runner()->is_outrage());
        }
    }
}

// With an empty first argument the tests are named after the suite and the case alone, without a
// prefix.
INSTANTIATE_TEST_SUITE_P(
    , HeldLessons,
    testing::Values(HeldLesson{"stage_0_0", "lesson_move"},
                    // Within a sleeping skeleton's wake-up radius, with no shot to answer it.
                    HeldLesson{"stage_0_0", "lesson_move", Vec3(5.5f, 0.f, -3.f), "beside_a_sleeper"},
                    HeldLesson{"stage_0_0", "lesson_shoot", Vec3(2.7f, 0.f, -6.2f)},
                    HeldLesson{"stage_0_1", "lesson_barrel"}, HeldLesson{"stage_0_1", "lesson_reload"}),
    [](const auto& info) { return std::string(info.param.name ? info.param.name : info.param.lesson); });

}  // namespace
}  // namespace vorn
