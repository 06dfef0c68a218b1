#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "game/combat/boxes/gun_box.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/stage/tutorials/hinter.h"
#include "game/stage/tutorials/thumb_hint.h"
#include "game/ui/root/just_btn.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

class Lessons : public StageTest {
protected:
    Lessons() { with_lessons = true; }

    static Ref<TutorialManager> lessons() { return hub()->tutorial_manager; }
    static std::string tag_of(Ref<Tutorial> lesson) { return lesson ? lesson->tutorial_tag : "none"; }
    static bool wait_for_lesson(const std::string& tag) {
        return tap_until([&] {
            const Ref<Tutorial> lesson = runner()->cur_tutorial();
            return tag_of(lesson) == tag && lesson->act() == Tutorial::ACT::CheckClear;
        });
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
    const Vec3 slide = thumb->object().position() - stick->position();
    EXPECT_LT(slide.x, 0.f);
    EXPECT_NEAR(glm::length(Vec2(slide)), player()->left_pad->radius_from_center_pivot, .05f);

    Input::finger_down(0, screen_position(stick));
    step(3);
    EXPECT_EQ(thumb->act(), ThumbHint::ACT::None);
    Input::finger_up(0, screen_position(stick));
    step(3);
    EXPECT_EQ(thumb->act(), ThumbHint::ACT::Move);

    move_player(*runner()->cur_tutorial()->destination());
    ASSERT_TRUE(wait_for_lesson("lesson_shoot"));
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
    const Vec2 hole = hinter->hole_renderer->own_material().vectors.at("_Center");
    EXPECT_LT(glm::distance((hole - .5f) * Screen::size().x + Screen::size() / 2.f, screen_position(button)), 2.f);

    tap(button);
    run(.5f);
    EXPECT_TRUE(Scene::find<ThumbHint>()) << "a full magazine asks for shots first";
    const Vec2 stick = screen_position(player()->right_pad->base_img);
    Input::finger_down(0, stick);
    step(2);
    Input::finger_move(0, stick + Vec2(80.f, 0.f));
    EXPECT_TRUE(run_until([] { return Prefs::has("lesson_reload"); }, 10.f));
    Input::finger_up(0, stick);
    EXPECT_TRUE(wait_for_lesson("lesson_run_and_gun"));
    EXPECT_FALSE(hinter);
}

}  // namespace
}  // namespace vorn
