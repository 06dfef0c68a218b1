/*
 * Runs the stage's display in a real arena and checks, mostly in screen pixels, that bars,
 * numbers, notices, lesson lines and sticks stay on the screen and off one another. Things are
 * placed in the world by casting a ray through a chosen pixel, and what is drawn is measured back
 * into pixels by on_screen(), which lets objects seen by different cameras be compared. Derived
 * fixtures repeat the set-up on tall, square and wide windows. The last tests cover labels, the
 * timer, lessons, costumes and the result pop.
 */
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/target_badges.h"
#include "game/effects/labels/damage_effect.h"
#include "game/effects/labels/damage_effect_ex.h"
#include "game/effects/labels/punch_effect.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/screens/panels/inven_card.h"
#include "game/screens/pops/qop_mission_pop.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/motion/warning_screen.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/text/localized_string_script.h"
#include "page_helpers.h"
#include "support/screen_shape.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

/// Where an object and its children are drawn, in pixels from the lower left, by every corner of their box, as the
/// world's camera sees a bar that leans back to face it.
Rect on_screen(Ref<Object> root) {
    // The box starts from a real renderer, not from an empty box that could pull in the origin.
    // The object or one of its children must therefore have a renderer.
    Bounds box = root->get_in_children<Renderer>()->bounds();
    for (const Ref<Renderer> renderer : root->get_all_in_children<Renderer>()) box = box.merged(renderer->bounds());
    // The camera is picked by the object's layer, so the same call serves the interface and the
    // world.
    return seen_by(EtcUtil::GetEnableCamera(root->layer()), box);
}

/// Fails where two numbers of the world lie so close that they read as one, as "166" beside "166" would read "166166".
void expect_numbers_apart(Ref<Qop_StageView> display, const std::string& when) {
    const auto labels = display->object().get_all_in_children<DamageEffect>();
    for (std::size_t one = 0; one < labels.size(); ++one) {
        for (std::size_t other = one + 1; other < labels.size(); ++other) {
            Rect apart = on_screen(&labels[one]->object());
            // The margin is 15 per cent of the number's height on all four sides, so a number 40
            // pixels high must keep more than 6 pixels free around it. Growing one box of the pair
            // is enough.
            const float space = apart.height * .15f;
            apart = {apart.x - space, apart.y - space, apart.width + 2 * space, apart.height + 2 * space};
            EXPECT_FALSE(overlap(apart, on_screen(&labels[other]->object()))) << "two numbers run into one " << when;
        }
    }
}

class DisplayTest : public WithPages<StageTest> {
protected:
    // The display is taken after a second of running, when the current page is expected to be the
    // stage's.
    void SetUp() override {
        StageTest::SetUp();
        start_arena();
        run(1.f);
        display = VornUI::Instance()->cur_page().as<Qop_StageView>();
    }

    static Ref<Qop_MissionPop> result_pop() {
        const auto pop = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::MISSION).as<Qop_MissionPop>();
        // The pop is one shared object, which a test may ask for several times, so the lines of
        // its last use are cleared here.
        pop->resetAll();
        return pop;
    }

    Ref<Qop_StageView> display;
};

// The rocket launcher is equipped and the weapon page visited before the machine gun is found. The
// later find must take a card of its own, and tapping that card both equips the gun and returns to
// the stage.
TEST_F(DisplayTest, AFieldWeaponKeepsItsCardWhenAnotherFamilyIsFound) {
    const auto find = [](VornItem::KIND kind) {
        const auto weapon = hub()->searchItemInfo(kind).as<VornWeapon>();
        weapon->setQuantity(1);
        hub()->insertMyInven(weapon, false);
        return weapon;
    };
    const auto rocket = find(VornItem::KIND::RK_00);
    hub()->ChangeCurrentWeaponItem(rocket);
    open(Page::WEAPON_STAGE);
    open(Page::STAGE);
    const auto machine_gun = find(VornItem::KIND::MG_00);
    open(Page::WEAPON_STAGE);

    EXPECT_EQ(named<InvenCard>("inven_card5")->weapon_item(), rocket);
    press("inven_card4");
    EXPECT_EQ(hub()->equipped_weapon_item(), machine_gun);
    EXPECT_TRUE(VornUI::Instance()->IsEqualCurPage(Page::STAGE));
}

TEST_F(DisplayTest, ABarOfTheWorldStaysBelowTheTopPanelAndUnderIt) {
    const Ref<Camera> camera = Camera::main();
    const Ref<Object> boss = make("{}");
    // The boss stands 12 units along the ray through a pixel 4 below the top edge, where its bar
    // would run into the top panel.
    boss->set_position(camera->screen_ray({Screen::size().x * .2f, Screen::size().y - 4.f}).point_at(12.f));
    display->ShowNamedEnemyHPbar(boss, 60.f, 100.f);
    display->ShowDamageEffect(boss->position(), 1234, true);
    run(.1f);

    const auto own = EtcUtil::GetBigBounds(display->top_ui->hp_bar->object()).value();
    const auto foe = EtcUtil::GetBigBounds(display->named_enemy_bar->object()).value();
    EXPECT_LE(foe.max().y, own.min().y + 1e-3f) << "the boss's bar covers the hero's";
    const auto nearest = [](Ref<Object> root) {
        // Starting from infinity lets the first renderer set the value. Smaller z is nearer to the
        // viewer here, so the nearest part of the boss's bar is compared with the farthest part of
        // the panel.
        float z = std::numeric_limits<float>::infinity();
        for (const Ref<Renderer> renderer : root->get_all_in_children<Renderer>())
            z = std::min(z, renderer->bounds().min().z);
        return z;
    };
    const auto farthest = [](Ref<Object> root) {
        float z = -std::numeric_limits<float>::infinity();
        for (const Ref<Renderer> renderer : root->get_all_in_children<Renderer>())
            z = std::max(z, renderer->bounds().max().z);
        return z;
    };
    EXPECT_GT(nearest(display->named_enemy_bar->object()), farthest(display->top_ui->object()))
        << "the panel must lie nearer, to be drawn over the bars and numbers of the world";

    // Beyond the top edge, the boss has no bar under the panel.
    boss->set_position(camera->screen_ray({Screen::size().x * .2f, Screen::size().y + 60.f}).point_at(12.f));
    run(.1f);
    EXPECT_FALSE(display->named_enemy_bar->object().is_active());
    // The bar comes back once the boss is in view again, without another call to show it.
    boss->set_position(camera->screen_ray({Screen::size().x * .2f, Screen::size().y * .5f}).point_at(12.f));
    run(.1f);
    EXPECT_TRUE(display->named_enemy_bar->object().is_active());
}

TEST_F(DisplayTest, NumbersOfTheWorldGiveWayToNoticesAndBarsAndNeverCoverOneAnother) {
    // The comparisons are strict, so two boxes that merely share an edge do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const auto pops = VornUI::Instance()->pop_manager;
    pops->ShowNoticeLine("2 enemies have risen!");
    const Ref<Object> boss = make("{}");
    boss->set_position(Camera::main()->screen_ray(Screen::size() * Vec2(.7f, .4f)).point_at(12.f));
    display->ShowNamedEnemyHPbar(boss, 60.f, 100.f);
    // An ordinary foe's bar hangs over it in the world.
    const Ref<Object> foe = make("{}");
    foe->set_position(Camera::main()->screen_ray(Screen::size() * Vec2(.3f, .4f)).point_at(12.f));
    TargetBadges badges;
    badges.show_bar(*foe, 1.2f, .3f);
    run(.2f);
    const Rect notice = on_screen(&pops->notice_lines().front()->object());
    const Rect bar = on_screen(&display->named_enemy_bar->object());
    ASSERT_TRUE(badges.bar());
    const Rect foe_bar = on_screen(&badges.bar()->object());
    // A number's text lies above and beside the point that it is shown for.
    display->ShowDamageEffect({}, 1, false);
    // This is the one number shown so far, so the search finds it. It serves as a probe for how
    // far the text stands from its anchor.
    const auto probe = display->object().get_in_children<DamageEffect>();
    const Ref<Camera> interface = EtcUtil::GetEnableCamera(probe->object().layer());
    const Vec3 anchor = probe->object().position();
    // The lift is that distance in pixels. world_under() takes it off, so that the text, and not
    // its anchor, would land on the middle of the given box. With a lift of (0, 30), a number
    // meant for (400, 300) is shown for (400, 270).
    const Vec2 lift(interface->world_to_screen(probe->grown_box().value().center) - interface->world_to_screen(anchor));
    const auto world_under = [&](const Rect& rect) {
        const Vec2 middle(rect.x + rect.width / 2.f, rect.y + rect.height / 2.f);
        return Camera::main()->screen_ray(middle - lift).point_at(12.f);
    };

    display->ShowDamageEffect(world_under(notice), 1234, false);
    // Four numbers are aimed at one spot in the same frame, so they have to avoid the bar and one
    // another.
    for (int shot = 0; shot < 4; ++shot) display->ShowDamageEffect(world_under(bar), 1600, shot == 2);
    // A number shown at the foe's bar, as over the right end, where "166" would read as "-166".
    for (const float along : {.5f, .9f}) {
        // A box of zero width makes its middle fall exactly on the chosen point along the bar.
        display->ShowDamageEffect(world_under({foe_bar.x + foe_bar.width * along, foe_bar.y, 0.f, foe_bar.height}), 166,
                                  true);
    }
    // The notice and the boss's bar were measured once beforehand, whereas the foe's bar is
    // measured again in every frame.
    for (int frame = 0; frame < 12; ++frame) {
        step();
        for (const auto label : display->object().get_all_in_children<DamageEffect>()) {
            const Rect seen = on_screen(&label->object());
            EXPECT_FALSE(overlap(seen, notice)) << "a number covers the notice at frame " << frame;
            EXPECT_FALSE(overlap(seen, bar)) << "a number covers the boss's bar at frame " << frame;
            EXPECT_FALSE(overlap(seen, on_screen(&badges.bar()->object())))
                << "a number covers the foe's bar at frame " << frame;
        }
        // Nor, as they wobble, do two numbers run into one.
        expect_numbers_apart(display, "at frame " + std::to_string(frame));
    }
    std::vector<Bounds> grown;
    for (const auto label : display->object().get_all_in_children<DamageEffect>())
        grown.push_back(label->grown_box().value());
    // One probe, one at the notice, four at the boss's bar and two at the foe's make eight. A
    // number that was dropped instead of moved would show up here.
    ASSERT_EQ(grown.size(), 8u);
    for (std::size_t one = 0; one < grown.size(); ++one) {
        for (std::size_t other = one + 1; other < grown.size(); ++other) {
            // Two boxes cover each other when their centres are closer than the sum of their half
            // sizes on both axes. Being apart on one axis is enough.
            const Vec2 apart = glm::abs(Vec2(grown[one].center - grown[other].center));
            EXPECT_FALSE(glm::all(glm::lessThan(apart, Vec2(grown[one].extents() + grown[other].extents()))))
                << "two numbers shown together cover each other";
        }
    }
    badges.return_bar();
}

/// The red glow of a hurt hero reaches every edge of the screen, whatever its shape.
void expect_hurt_glow_frames_the_screen(const Ref<Qop_StageView>& display) {
    // The glow is found by name and switched on by hand, so its shape is checked without a blow.
    // The assertion leaves just this helper, not the calling test.
    const Ref<Object> glow = display->object().find_descendant("hurt");
    ASSERT_TRUE(glow);
    glow->set_active(true);
    const Rect seen = on_screen(glow);
    EXPECT_LE(seen.x, 0.5f);
    EXPECT_LE(seen.y, 0.5f);
    EXPECT_GE(seen.x + seen.width, Screen::size().x - .5f);
    EXPECT_GE(seen.y + seen.height, Screen::size().y - .5f);
}

TEST_F(DisplayTest, TheHurtGlowFramesTheScreen) { expect_hurt_glow_frames_the_screen(display); }

/// The glow, switched off until the first blow, is made ready with the stage's first picture: a player is not kept
/// waiting at that moment while the driver builds what draws it.
TEST_F(DisplayTest, TheFirstBlowDrawsTheHurtGlowWithNothingLeftToBuild) {
    Window window("test", Window::Mode::offscreen);
    // The first picture has to come before the count, since it is the one that should have linked
    // whatever the glow needs.
    window.draw();
    const int linked = gl::programs_linked();
    runner()->playerHurt(1.f, Bullet::WHAT::None);
    step();
    ASSERT_TRUE(display->hurt_screen->object().is_active());
    // The count of the first picture is kept before the second is drawn. More than 100 further
    // triangles prove that the glow was really there, without which an unchanged number of
    // programs would say nothing.
    const int unhurt_triangles = window.triangles();
    window.draw();
    EXPECT_GT(window.triangles(), unhurt_triangles + 100) << "the glow is drawn";
    EXPECT_EQ(gl::programs_linked(), linked);
}

/// On a tall window the sticks stand at the foot of the screen.
class TallDisplayTest : public DisplayTest {
protected:
    // The size is set before the base set-up, so the stage is laid out for the tall window from
    // the start. Screen is shared beyond this fixture, so the old size is kept and put back after
    // the stage is taken down.
    void SetUp() override {
        kept_ = Screen::size();
        Screen::set_size(720, 1480);
        DisplayTest::SetUp();
    }
    void TearDown() override {
        DisplayTest::TearDown();
        Screen::set_size(int(kept_.x), int(kept_.y));
    }

private:
    Vec2 kept_;
};

TEST_F(TallDisplayTest, TheHurtGlowFramesTheScreen) { expect_hurt_glow_frames_the_screen(display); }

/// A number shown low over a stick goes up past it, rather than down and off the screen.
TEST_F(TallDisplayTest, ANumberMovedOffAStickStaysOnTheScreen) {
    // The aim is 4 pixels above the stick's lower edge, where the shortest way off the stick would
    // lead down.
    for (const Ref<VornNewPad> pad : {display->left_pad, display->right_pad}) {
        const Rect stick = on_screen(&pad->object());
        const Vec2 low_on_it(stick.x + stick.width / 2.f, stick.y + 4.f);
        display->ShowDamageEffect(Camera::main()->screen_ray(low_on_it).point_at(12.f), 1600, false);
    }
    for (int frame = 0; frame < 12; ++frame) {
        step();
        for (const auto label : display->object().get_all_in_children<DamageEffect>()) {
            const Rect seen = on_screen(&label->object());
            EXPECT_GE(seen.y, 0.f) << "a number leaves the screen's foot at frame " << frame;
            EXPECT_LE(seen.y + seen.height, Screen::size().y) << "a number leaves the screen's top at frame " << frame;
        }
    }
}

/// The display on a tall window, a 4:3 one and a wide one.
class ShapedDisplayTest : public OnScreenShape<DisplayTest> {
protected:
    // The fraction runs from (0, 0) at the lower left to (1, 1) at the upper right. Values outside
    // that range give points beyond the edge, as 1.02 lies just above the top.
    static Vec3 world_at(Vec2 fraction) { return Camera::main()->screen_ray(Screen::size() * fraction).point_at(12.f); }
};

INSTANTIATE_TEST_SUITE_P(, ShapedDisplayTest,
                         testing::Values(ScreenShape(720, 1480), ScreenShape(1024, 768), ScreenShape(1280, 720),
                                         ScreenShape(2400, 1080)),
                         shape_name);

/// A number over a foe at the top edge, where going up leaves the screen and nothing is in the way to send it down,
/// is brought down into the screen, as beside the top panel's parts and under them, and two held there are kept
/// apart.
TEST_P(ShapedDisplayTest, ANumberAtTheTopEdgeStaysOnTheScreen) {
    const std::vector<std::vector<Vec2>> cases = {{{.02f, .99f}, {.02f, 1.02f}},
                                                  {{.3f, .99f}, {.3f, 1.02f}},
                                                  {{.5f, .99f}, {.5f, 1.02f}},
                                                  {{.7f, .99f}, {.7f, 1.02f}},
                                                  {{.98f, .99f}, {.98f, 1.02f}},
                                                  // Held in from beyond the side, one would land on the other.
                                                  {{.025f, 1.02f}, {-.01f, 1.02f}},
                                                  {{.975f, 1.02f}, {1.01f, 1.02f}}};
    for (const std::vector<Vec2>& places : cases) {
        // Both numbers of a case are shown before the first step, so they must be placed with
        // regard to each other.
        for (const Vec2& place : places) display->ShowDamageEffect(world_at(place), 1600, false);
        for (int frame = 0; frame < 12; ++frame) {
            step();
            const std::string when = "from " + std::to_string(places[0].x) + ", " + std::to_string(places[0].y) +
                                     ", frame " + std::to_string(frame);
            for (const auto label : display->object().get_all_in_children<DamageEffect>())
                expect_within_screen(on_screen(&label->object()), "a number " + when);
            expect_numbers_apart(display, when);
        }
        // The pause gives these numbers time to leave. One that was still shown would be checked
        // along with the next pair.
        run(3.f);
    }
}

/// A boss at the screen's side or foot has its whole bar on the screen.
TEST_P(ShapedDisplayTest, ABossBarStaysOnTheScreen) {
    const Ref<Object> boss = make("{}");
    // Both sides are tried at half height and at the foot, and the middle of the screen serves as
    // the plain case.
    for (const Vec2& place : {Vec2(.01f, .5f), Vec2(.99f, .5f), Vec2(.01f, .02f), Vec2(.99f, .02f), Vec2(.5f, .5f)}) {
        boss->set_position(world_at(place));
        display->ShowNamedEnemyHPbar(boss, 60.f, 100.f);
        run(.1f);
        // A bar that was hidden could have a fitting box and still not be seen, so it must be
        // active before it is measured.
        ASSERT_TRUE(display->named_enemy_bar->object().is_active());
        expect_within_screen(on_screen(&display->named_enemy_bar->object()),
                             "the bar of a boss at " + std::to_string(place.x) + ", " + std::to_string(place.y));
    }
}

/// A box behind the weapon bar has its bar shown above the weapon bar, not over its rounds, and on the screen.
TEST_P(ShapedDisplayTest, ABoxBarStandsClearOfTheWeaponBar) {
    const Ref<Object> box = make("{}");
    // The weapon bar is measured once, after a second in which it can come to rest, and this box
    // is used for all the places below.
    run(1.f);
    const Rect weapons = on_screen(&display->ui_stage_right->object());
    for (const float across : {.1f, .5f, .9f}) {
        // The heights are fractions of the weapon bar. -.2 and 1.2 lie just below and just above
        // it, so its edges are approached from both sides.
        for (const float up : {-.2f, .1f, .5f, .9f, 1.2f}) {
            const Vec2 behind(weapons.x + weapons.width * across, weapons.y + weapons.height * up);
            box->set_position(Camera::main()->screen_ray(behind).point_at(12.f));
            display->ShowEnemyHPbar(box, 60.f, 100.f);
            run(.1f);
            const std::string where =
                "over " + std::to_string(across) + ", " + std::to_string(up) + " of the weapon bar";
            ASSERT_TRUE(display->enemy_bar->object().is_active()) << where;
            const Rect bar = on_screen(&display->enemy_bar->object());
            EXPECT_FALSE(overlap(bar, weapons)) << "the bar of a box " << where;
            expect_within_screen(bar, "the bar of a box " + where);
        }
    }
}

/// A lesson's line under the top panel stands whole on the screen and clear of the parts of the top panel, as of the
/// key that comes into its second row on a tall window.
TEST_P(ShapedDisplayTest, ALessonLineUnderTheTopPanelLeavesTheKeyInSight) {
    QopStageTop::showShortFloating(localized("LESSON_GATE"));
    // The key's effect is started together with the line, and two seconds pass before measuring,
    // so both are judged where they come to stand.
    display->top_ui->punch_eff_key->startNow();
    run(2.f);
    const Rect line = on_screen(display->top_ui->pivot_tutorial);
    expect_within_screen(line, "the lesson's line");
    for (const char* part : {"key", "health", "pause", "counters"}) {
        const Ref<Object> seen = EtcUtil::FindChild(part, &display->top_ui->object());
        // A part that is not found would be passed on to on_screen() as nothing, so the test stops
        // here and names it.
        ASSERT_TRUE(seen) << part;
        EXPECT_FALSE(overlap(line, on_screen(seen))) << "the lesson's line lies over the " << part;
    }
    QopStageTop::deleteShortFloating(localized("LESSON_GATE"));
}

/// The pointer that circles the hero towards the mission's goal never touches a notice over the hero, as a lesson's
/// success, whichever way it points.
TEST_P(ShapedDisplayTest, ANoticeStandsClearOfTheMissionsPointer) {
    const Ref<Object> goal = make("{}");
    const auto pops = VornUI::Instance()->pop_manager;
    pops->ShowNoticeLineNoBG(QvDef::achieve_icon, .007f, localized("LESSON_RUN_AND_GUN_DONE"));
    run(.5f);
    const Ref<Object> pointer = EtcUtil::FindChild("compass", &display->top_ui->object());
    ASSERT_TRUE(pointer);
    // Sixteen ways are 22.5 degrees apart. The message works in whole numbers and therefore
    // reports the second way as 22.
    constexpr int ways = 16;
    for (int way = 0; way < ways; ++way) {
        const float angle = 2.f * std::numbers::pi_v<float> * float(way) / float(ways);
        // The goal goes round the hero at 6 units, and the pointer gets two frames to follow
        // before it is compared.
        goal->set_position(player()->object().position() + 6.f * Vec3(std::cos(angle), 0.f, std::sin(angle)));
        QopStageTop::RefreshMissionArrow(goal);
        step(2);
        // Taking front() of an empty list is undefined, so the notice must still be there in each
        // round.
        ASSERT_FALSE(pops->notice_lines().empty());
        const Rect notice = on_screen(&pops->notice_lines().front()->object());
        EXPECT_FALSE(overlap(notice, on_screen(pointer)))
            << "the pointer touches the notice, pointing " << way * 360 / ways << " degrees round";
        expect_within_screen(notice, "the notice");
    }
    // The pointer is tied to this goal, which belongs to the test, so it is taken away before the
    // goal goes.
    QopStageTop::DestoryMissionArrow(goal);
}

/// A lesson's line at the foot of the screen passes between the sticks, whole, the longest ones too, once it has popped
/// in.
TEST_P(ShapedDisplayTest, ALessonLinePassesBetweenTheSticks) {
    const auto pops = VornUI::Instance()->pop_manager;
    for (const char* lesson : {"LESSON_MOVE", "LESSON_SHOOT", "LESSON_BARREL"}) {
        pops->showNoticeBottom(lesson);
        // The line is measured after 1.5 seconds, when it has popped in to its full size.
        run(1.5f);
        const Rect line = on_screen(&pops->bottom_notice_line()->object());
        expect_within_screen(line, lesson);
        for (const Ref<VornNewPad> pad : {display->left_pad, display->right_pad})
            EXPECT_FALSE(overlap(line, on_screen(&pad->object()))) << lesson << " lies over " << pad->object().name();
        const Rect bar = on_screen(&display->ui_stage_right->object());
        // Pixels count upward from the foot, so the gap runs from the line's top to the weapon
        // bar's lower edge and must be at least 4.
        EXPECT_GE(bar.y - (line.y + line.height), 4.f) << lesson << " touches the weapon bar over it";
        pops->destoryNoticeBottom();
    }
}

// The loop uses up all hurt_num labels. An ordinary hurt is then dropped, while a critical one
// takes a label from a graze.
TEST_F(DisplayTest, OnlyACriticalHurtTakesOverABusyLabel) {
    for (int i = 0; i < display->hurt_num; ++i) display->ShowHurtEffect({}, "graze", false);
    display->ShowHurtEffect({}, "dropped", false);
    display->ShowHurtEffect({}, "critical", true);
    EXPECT_FALSE(is_shown("dropped"));
    EXPECT_TRUE(is_shown("critical"));
}

TEST_F(DisplayTest, PickUpMessagesStackAndNeverExceedFive) {
    const auto heights = [this] {
        std::vector<float> found;
        for (const auto message : display->object().get_all_in_children<DamageEffectEx>()) {
            found.push_back(message->object().position().y);
        }
        return found;
    };
    for (int i = 0; i < 2; ++i) display->ShowGotEffect("ic_heart", .01f, {}, "Health");
    // The first two messages must stand exactly one gap apart. Six more make eight requests in
    // all, of which five may be shown.
    EXPECT_NEAR(heights()[1] - heights()[0], Qop_StageView::GOT_EFF_Y_GAP, 1e-4f);
    for (int i = 0; i < 6; ++i) display->ShowGotEffect("ic_heart", .01f, {}, "Health");
    EXPECT_EQ(heights().size(), 5u);
}

TEST_F(DisplayTest, TheTimerWarnsOnceAtTenSeconds) {
    const auto& lines = VornUI::Instance()->pop_manager->notice_lines();
    // The cases build on one another and must run in this order. The seconds are cut, not rounded,
    // so 10.9 already shows 10 and brings the warning. 10.1 shows the same second again and 9.9
    // the next, and neither may add another warning.
    const struct {
        float seconds;
        const char* text;
        std::size_t warnings;
    } cases[] = {{75.f, "01 : 15", 0}, {10.9f, "00 : 10", 1}, {10.1f, "00 : 10", 1}, {9.9f, "00 : 09", 1}};
    for (const auto& moment : cases) {
        QopStageTop::SetMissionTime(moment.seconds);
        display->top_ui->Run();
        EXPECT_EQ(display->top_ui->tm_mission_time->text, moment.text);
        EXPECT_EQ(lines.size(), moment.warnings);
    }
}

TEST_F(DisplayTest, ALessonCanLeaveOnlyTheMoveStickWorking) {
    const auto push = [](int finger, Ref<VornNewPad> pad) {
        Input::finger_down(finger, screen_position(pad->base_img));
    };
    display->BlockAllButtons();
    // The stick is released after everything was blocked, so that it alone is left working.
    display->SetLeftPadEnable();
    press("pause");
    push(0, display->left_pad);
    push(1, display->right_pad);
    // Each stick is pushed at its centre by a finger of its own, so the block is the one thing
    // that can keep the right one still.
    step(2);
    EXPECT_TRUE(VornUI::Instance()->IsEqualCurPage(Page::STAGE));
    EXPECT_TRUE(display->left_pad->IsPlayerCharacterActive());
    EXPECT_FALSE(display->right_pad->IsPlayerCharacterActive());
}

TEST_F(DisplayTest, ACostumeThatIsTurnedDownIsNotKept) {
    // The costume worn before is remembered, because inserting the new one changes what the hub
    // reports until the page is left by "back".
    const auto worn = hub()->my_costume();
    hub()->InsertMyCostume(hub()->costume_manager->searchItemInfo("knight_chest"));
    // The flag is a static request, which the running display takes up within the next second by
    // opening the costume page.
    Qop_StageView::Show_Costume_Page = true;
    run(1.f);
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(Page::COSTUME));
    press("back");
    EXPECT_EQ(hub()->my_costume(), worn);
}

TEST_F(DisplayTest, TheNoticesOfTheFightLeaveWithTheDisplay) {
    const auto pops = VornUI::Instance()->pop_manager;
    pops->ShowNoticeLine("2 enemies have risen!");
    run(.1f);
    // The notice must be seen first, or an empty list after the change of page would prove
    // nothing.
    ASSERT_EQ(pops->notice_lines().size(), 1u);
    hub()->InsertMyCostume(hub()->costume_manager->searchItemInfo("knight_chest"));
    Qop_StageView::Show_Costume_Page = true;
    run(1.f);
    ASSERT_TRUE(VornUI::Instance()->IsEqualCurPage(Page::COSTUME));
    EXPECT_TRUE(pops->notice_lines().empty()) << "a notice lies over the costume page's titles";
}

TEST_F(DisplayTest, TheResultPopTakesNoTapUntilItsLinesHaveAppeared) {
    const auto pop = result_pop();
    pop->ShowKill(3);
    pop->ShowXP(4);
    // A bonus of zero gets no line, which is why two lines are expected from three calls.
    pop->ShowBonusCoin(0);
    pop->openNow(nullptr);
    ASSERT_TRUE(run_until([&] { return pop->main_act() == Qop_Pop::MAIN_ACT::OPENED; }, 1.f));
    // This tap comes as soon as the pop is open, while its lines are still to appear, and must be
    // ignored. The same tap after three seconds closes the pop.
    tap(Screen::size() / 2.f);
    run(3.f);
    EXPECT_EQ(pop->object().get_all_in_children<NoticeLine>().size(), 2u);
    tap(Screen::size() / 2.f);
    run(.5f);
    EXPECT_FALSE(Qop_Pop::TOP_POP());
}

TEST_F(DisplayTest, TheCardSumRoundsDownAndNeverTurnsNegative) {
    // 10 * 3 / 4 is 7.5 and gives 7. With no red the sum is 0, with no division by it.
    // 2,000,000,000 * 2 is beyond a 32-bit int, so the product needs a wider type before it is
    // divided by 4.
    for (const auto [coin, blue, red, expected] :
         {std::array{10, 3, 4, 7}, {10, 3, 0, 0}, {2'000'000'000, 2, 4, 1'000'000'000}}) {
        // -1 marks a callback that never came, since no expected sum is negative. The callback
        // writes to this local by reference, so the pop must have closed before the round ends,
        // which tap_until() ensures.
        int paid = -1;
        const auto pop = result_pop();
        pop->ShowCard(coin, blue, red);
        pop->openNow({pop, [&](const Qop_Pop_Result* result) {
                          paid = static_cast<const Qop_Mission_Result*>(result)->coin_result;
                      }});
        ASSERT_TRUE(tap_until([] { return !Qop_Pop::TOP_POP(); }));
        EXPECT_EQ(paid, expected);
    }
}

}  // namespace
}  // namespace vorn
