/*
 * Checks the effects that change a scale, place, angle or colour over time, comparing them with
 * values worked out by hand at chosen moments. Effects built on BaseEffect are started with
 * PlayStart and advanced by the scene's frames, and their state tells whether they were refused,
 * are running or have completed. The plain helpers, such as WaterVib, EarthQuakeVib and
 * TopDownAni, are advanced by the test itself, which passes the elapsed seconds to their run or
 * Run method.
 */
#include "engine/animation/animator.h"
#include "game/effects/effect_test.h"
#include "game/effects/motion/move_straight.h"
#include "game/effects/motion/turns.h"
#include "game/effects/sequences/clock.h"
#include "game/effects/shakes/earth_quake_vib.h"
#include "game/effects/shakes/gun_bd_drop_vib.h"
#include "game/effects/shakes/random_scale_3d.h"
#include "game/effects/shakes/shake.h"
#include "game/effects/shakes/top_down_ani.h"
#include "game/effects/shakes/water_vib.h"
#include "game/effects/tweens/blink.h"
#include "game/effects/tweens/get_lager.h"
#include "game/effects/tweens/scaling.h"
#include "game/effects/tweens/smoke_ex.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/effects/tweens/vibration.h"

namespace vorn {
namespace {

using Tweens = EffectTest;
using State = BaseEffect::State;

TEST_F(Tweens, FinishOneFrameAfterTheirPassInTheChosenWay) {
    const auto with_finish = [](const std::string& finish) {
        return play<Scaling>("life_time: 0.5, end_scale: 2, finish_type: " + finish);
    };
    const auto kept = with_finish("None"), hidden = with_finish("ActiveFalse"), destroyed = with_finish("Destroyed");
    // After exactly life_time the pass is Completed but nothing has been cleaned up yet; the
    // finish_type takes effect on the next frame. A caller thus has one frame in which even the
    // effect that will be destroyed can still be read.
    run_exactly(.5f);
    for (const auto effect : {kept, hidden, destroyed}) EXPECT_EQ(effect->cur_state(), State::Completed);

    step();
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(hidden->object().is_active());
    EXPECT_TRUE(kept->object().is_active());
    EXPECT_FALSE(kept->is_enabled());
    EXPECT_EQ(kept->object().local_scale(), Vec3(2.f));
}

TEST_F(Tweens, APuffEndsOnItsEndPlaceWithTheColourOfItsLastFrameAndCompletesAFrameLater) {
    const auto puff = play<SmokeEx>(
        "life_time: 0.5, start_scale: 1, end_scale: 2, end_pos: [1, 0, 0], start_color: '#ffffffff', "
        "end_color: '#ffffff00'");
    run_exactly(.5f - 1.f / 64.f);
    // Taken one frame before the end. The closing frame sets the final scale and place but leaves
    // the colour alone, so the alpha stays at this value and never reaches the 0 of end_color.
    const float last_alpha = material_of(puff).color.a;
    EXPECT_GT(last_alpha, 0.f);
    run_exactly(1.f / 64.f);
    EXPECT_EQ(puff->cur_state(), State::Stop);
    EXPECT_EQ(puff->object().local_scale(), Vec3(2.f));
    EXPECT_EQ(puff->object().local_position(), Vec3(1, 0, 0));
    EXPECT_EQ(material_of(puff).color.a, last_alpha);
    step();
    EXPECT_EQ(puff->cur_state(), State::Completed);
}

TEST_F(Tweens, ADelayedStartUsesTheSettingsOfItsMoment) {
    const auto effect = speck_with<Scaling>("life_time: 1, end_scale: 2");
    EXPECT_TRUE(effect->PlayStart(.25f));
    effect->sub_state = Scaling::SubState::Backward;
    run(.2f);
    EXPECT_FALSE(effect->is_playing());
    run(.1f);
    EXPECT_TRUE(effect->is_playing());
    // The pass began about 0.05 s ago. Going backward it has barely left 2, whereas the forward
    // setting in force when PlayStart was called would still be close to its start.
    EXPECT_GT(effect->cur_scale().x, 1.9f);
}

TEST_F(Tweens, RefuseSettingsThatComeToNothing) {
    // The second text is the complaint that must be logged; where it is empty, only the refusal
    // itself is checked. A refusal leaves the state at None, so such an effect never counts as
    // started or completed.
    const std::pair<const char*, const char*> refusals[] = {
        {"Scaling: {life_time: 1, start_scale: 1, end_scale: 1}", ""},
        {"Scaling: {life_time: 1, end_scale: 1, sub_state: None}", "[NEED] coding: None"},
        {"ProjectorScaling: {life_time: 1, end_scale: 1}", ""},
        {"TintedAlphaBlend: {life_time: 1, sub_state: FadeIn}", ""},
        {"TintedAlphaBlend: {life_time: 1, sub_state: FadeIn, min_alpha: 0, max_alpha: 1, used_cur_alpha: true}", ""},
        {"TintedAlphaBlend: {life_time: 1, min_alpha: 0, max_alpha: 1}", "'None' is not supported!"},
        {"TintedColorBlend: {life_time: 1}, MeshRenderer: {material: {shader: Unlit/Plain}}", "[NEED] '_Color' : "},
        {"Vibration: {life_time: 1}", "count_vib: 0"},
        {"MoveAccelStraight: {life_time: 1}", ""},
        {"TransScaling: {end_scale: 1}", "> life_time: 0"},
        {"Follow: {}", "Please, set the 'goMother'!"},
        {"AniControl: {ani: walk}", "[NEED] clip 'walk'"},
        {"ShieldEffect: {num: 1, life_time: 1}", "total_time: 0"},
        {"MoveCannonBall: {fMaxHeight: 0}", "fMaxHeight"},
    };
    for (const auto& [component, complaint] : refusals) {
        const auto effect = make<BaseEffect>(fmt::format("{{extends: speck, {}}}", component));
        EXPECT_FALSE(effect->PlayStart()) << component;
        EXPECT_EQ(effect->cur_state(), State::None) << component;
        EXPECT_TRUE(!*complaint || logged(complaint)) << component;
    }
}

TEST_F(Tweens, FollowTheirCurves) {
    struct Point {
        const char* component;
        float seconds;
        // A pointer to a const getter lets each row choose whether the place, the scale or the
        // angles are compared.
        Vec3 (Object::*property)() const;
        Vec3 expected;
    };
    const auto position = &Object::local_position, scale = &Object::local_scale, angles = &Object::local_euler;
    // Many curves are quarter sines. Scaling backward from 2 gives 2 * cos(0.25 * pi / 2) = 1.8478
    // after a quarter of its time. With used_cur_scale the present scale of 1 counts as half the
    // way to 2, so a quarter later it stands at 2 * sin(0.75 * pi / 2), the same number. PingPong
    // goes forth and back within one life_time: 1.25 s is two rounds of 0.5 s and half of the
    // third, hence the peak of 2.
    const Point points[] = {
        {"Scaling: {life_time: 1, end_scale: 2, sub_state: Backward}", .25f, scale, Vec3(1.8478f)},
        {"Scaling: {life_time: 1, end_scale: 2, used_cur_scale: true}", .25f, scale, Vec3(1.8478f)},
        {"Scaling: {life_time: 0.5, end_scale: 2, sub_state: PingPong, loop_time: 3}", 1.25f, scale, Vec3(2.f)},
        {"Vibration: {life_time: 2, count_vib: 4, amplitude_vib: 1}", .75f, scale, Vec3(.25f)},
        {"Vibration: {life_time: 2, count_vib: 4, amplitude_vib: 1}", 1.25f, scale, Vec3(1.4219f)},
        {"VibrationEx: {life_time: 1.5, count_vib: 1, delta_scale: 2, amplitude_vib: 1}", .25f, scale, Vec3(1.4142f)},
        {"VibrationEx: {life_time: 1.5, count_vib: 1, delta_scale: 2, amplitude_vib: 1}", 1.f, scale, Vec3(3.f)},
        {"ShakeEx: {life_time: 2.25, count_vib: 4, delta_pos: [1, 0, 0]}", 1.5f, position, {-.6875f, 0, 0}},
        {"ShakeEx: {life_time: 2.25, count_vib: 4, delta_pos: [1, 0, 0]}", 2.125f, position, {.2266f, 0, 0}},
        {"MoveAccelStraight: {life_time: 1, b_pos: [10, 0, 0]}", .5f, position, {7.071f, 0, 0}},
        {"MoveAccelByDirection: {dir: [0, 2, 0], init_velocity: 1, accel: 2}", 1.5f, position, {0, 6, 0}},
        {"MoveParabolicTrajectory: {gravity: 2, init_velocity: [1, 3, 5]}", 1.f, position, {1, 1, 0}},
        {"MoveCyclone: {speed: 2, rot_speed: 1.5708, rot_dir: Counterclock}", 1.f, position, {-2, 0, 0}},
        {"MoveSinEx: {speed: 1, height: 2, trident: true}", 1.5f, position, {1.5f, 2, 0}},
        {"MoveCannonBall: {start_pos: [0, 3, 0], end_pos: [6, 0, 0], fMaxHeight: 4, fMaxTime: 1}",
         1.f,
         position,
         {2, 4, 0}},
        {"Parabola: {life_time: 1, dir: [-1, 0, 0], distance: 4, max_height: 3}", .5f, position, {-2, 3, 0}},
        {"Whirlwind: {life_time: 1, max_radius: 4, max_height: 8, num_of_rotations: 1}", .25f, position, {1, 2, 0}},
        {"DeltaTransScaling: {life_time: 1, end_pos: [1, 0, 0]}, position: [0, 5, 0]", 1.f, position, {1, 5, 0}},
        {"MoveStraightEx2: {used_cur_pos: true, b_pos: [4, 0, 0]}, position: [2, 0, 0]", 1.f, position, {3, 0, 0}},
        {"Swing: {life_time: 1, sub_state: Both, delta_eular: [0, 0, 20]}", 1.5f, angles, {0, 0, 340}},
        {"RotateAmountEx: {life_time: 1, end_eular: [0, 0, 270]}", .5f, angles, {0, 0, 296.360f}},
        {"SelfRotationEx: {life_time: 1, count: 2}", .125f, angles, {0, 0, 270}},
    };
    // Angles are read back between 0 and 360, so 340 stands for -20. RotateAmountEx takes the
    // short way to 270, which is -90: half-way it has turned -90 * sin(pi / 4) = -63.64, read as
    // 296.36. MoveCannonBall rises 1 in fMaxTime 1 s and so needs 2 s to fall 4; its 6 along x are
    // spread over 3 s, which puts it at x = 2 on top.
    for (const Point& point : points) {
        const auto effect = make<BaseEffect>(fmt::format("{{{}}}", point.component));
        ASSERT_TRUE(effect->PlayStart()) << point.component;
        run_exactly(point.seconds);
        EXPECT_TRUE(is_near((effect->object().*point.property)(), point.expected)) << point.component;
    }
}

TEST_F(Tweens, AFadeLeavesOtherCopiesAlone) {
    const Ref<Object> first = instantiate(find_template("speck")), second = instantiate(find_template("speck"));
    // Both copies come from one template, so the fade has to work on a material of its own or the
    // second speck would fade along.
    TintedAlphaBlend::set_up_on(*first, TintedAlphaBlend::SubState::FadeOut, 1.f)->PlayStart();
    run_exactly(.5f);
    EXPECT_NEAR(first->get<Renderer>()->shared_material()->color.a, .7071f, 1e-3f);
    EXPECT_EQ(second->get<Renderer>()->shared_material()->color.a, 1.f);
}

TEST_F(Tweens, AFadeKeepsTheColourItStartedWith) {
    const auto fade = play<TintedAlphaBlend>("life_time: 1, sub_state: FadeOut, min_alpha: 0, max_alpha: 1");
    run_exactly(.25f);
    // The fade writes the whole colour on each frame, from the one it had at the start. The red
    // set here is lost again, and the alpha follows the curve instead of the 1 given with it.
    material_of(fade).color = Color(1.f, 0.f, 0.f, 1.f);
    run_exactly(.25f);
    EXPECT_EQ(material_of(fade).color.g, 1.f);
    EXPECT_NEAR(material_of(fade).color.a, .7071f, 1e-3f);
}

TEST_F(Tweens, ABlinkEndsShown) {
    for (const bool start_shown : {true, false}) {
        const auto blink = play<Blink>(fmt::format("life_time: 0.25, count_cycle: 2, start_active: {}", start_shown));
        std::string course;
        for (; blink->is_playing(); run_exactly(.25f)) course += blink->renderers[0]->is_enabled() ? '#' : '.';
        // Starting hidden takes one phase less, four instead of five, because both courses have to
        // end on a shown phase.
        EXPECT_EQ(course, start_shown ? "#.#.#" : ".#.#");
        EXPECT_TRUE(blink->renderers[0]->is_enabled());
    }
}

TEST_F(Tweens, ATextBouncedInMidBounceKeepsItsSize) {
    const auto label = make<TextMesh>("{scale: 2, TextMesh: {}}");
    EffectUtil::ShowTextVib(label, "1", false);
    // The second bounce begins before the first has finished and must not take a passing scale for
    // the size to return to.
    EffectUtil::ShowTextVib(label, "2", false);
    run(.5f);
    EXPECT_EQ(label->object().local_scale(), Vec3(2.f));
}

TEST_F(Tweens, AStoppedShakeReturnsToRestWhateverItsSigns) {
    // A jitter moves every axis, and an axis without a speed has no step back: it snaps to rest.
    for (const char* fields : {"amount: [-1, 1, 1], speed: [2, 2, 0]", "type: Random, amount: 1, speed: [2, 2, 0]"}) {
        const auto shake = play<Shake>(fields, "position: [1, 2, 3]");
        run(.2f);
        // Stop does not end the shake at once: it moves back over the following frames, and only
        // then is it complete. The place is compared exactly, since a small remainder would add up
        // over many shakes.
        shake->Stop();
        EXPECT_TRUE(run_until([&] { return shake->IsComplete(); }, 1.f)) << fields;
        EXPECT_EQ(shake->object().local_position(), Vec3(1, 2, 3)) << fields;
    }
}

TEST_F(Tweens, GetLagerCompletesAtItsEndScale) {
    EXPECT_FALSE(speck_with<GetLager>("life_time: 1")->PlayStart());
    const auto growth = play<GetLager>("life_time: 0.5, end_scale: 3");
    run_exactly(.5f);
    EXPECT_TRUE(growth->IsComplete());
    EXPECT_EQ(growth->object().local_scale(), Vec3(3.f));
}

TEST_F(Tweens, AClockTurnsBothWaysToTheHour) {
    const auto clock = speck_with<Clock>("life_time: 0.5, transShort: hand", "children: {hand: {RotateAmountEx: {}}}");
    const Object& hand = clock->transShort->object();
    clock->SetHour(15);
    // Hour 15 is 3 on the dial, 90 degrees clockwise, which reads as 270. Going back to 14 has to
    // raise the angle towards 300; a value below 270 in mid-turn would mean the hand went the long
    // way round.
    run(1.f);
    EXPECT_NEAR(hand.local_euler().z, 270.f, .01f);
    clock->MinusHour(1);
    run(.1f);
    EXPECT_GT(hand.local_euler().z, 270.f);
    run(1.f);
    EXPECT_NEAR(hand.local_euler().z, 300.f, .01f);
}

TEST_F(Tweens, ASpringOvershootsAndSettlesOnOne) {
    WaterVib spring;
    spring.setVib(true, true, 3.f, 2, .5f);
    spring.startNow();
    // run returns true once the spring has settled, the opposite of EarthQuakeVib::run, which
    // returns true while it still moves. The swings go 0.5 above 1 and then 0.25 below it, half as
    // far.
    EXPECT_FALSE(spring.run(1.f));
    EXPECT_FLOAT_EQ(spring.cur_f, 1.5f);
    spring.run(1.f);
    EXPECT_FLOAT_EQ(spring.cur_f, .75f);
    EXPECT_TRUE(spring.run(1.f));
    EXPECT_EQ(spring.cur_f, 1.f);
}

TEST_F(Tweens, AQuakeKeepsMovingWithinItsSizeAndEndsAtRest) {
    EarthQuakeVib quake;
    quake.setVib(.5f, 1.f, 8, false);
    int frames = 0;
    // last starts out at rest, so even the first frame has to move. One second is 64 frames: 63 of
    // them report movement, and the 64th returns false with the offset back at rest.
    for (Vec3 last; quake.run(1.f / 64.f); last = quake.apply_vec, ++frames) {
        EXPECT_NE(quake.apply_vec, last);
        EXPECT_LE(std::abs(quake.apply_vec.x), .5f);
        EXPECT_EQ(quake.apply_vec.y, 0.f);
    }
    EXPECT_EQ(frames, 63);
    EXPECT_EQ(quake.apply_vec, Vec3());
}

TEST_F(Tweens, APivotSinksAndRisesAndReportsEachArrival) {
    const auto lift = make<TopDownAni>("{TopDownAni: {_updown_pivot: ., depth: -2, up_time: 1, down_time: 1}}");
    std::string arrivals;
    lift->callback_up_func = {lift, [&] { arrivals += "up "; }};
    lift->callback_down_func = {lift, [&] { arrivals += "down "; }};
    EXPECT_TRUE(lift->UpNow());
    lift->Run(.01f);
    EXPECT_FALSE(lift->UpNow());
    lift->DownNow();
    lift->Run(.5f);
    // Half-way through down_time the pivot has sunk by 2 * sin(pi / 4) = 1.4142, so it starts fast
    // and slows towards the bottom.
    EXPECT_NEAR(lift->object().local_position().y, -1.4142f, 1e-3f);
    lift->Run(.5f);
    EXPECT_FALSE(lift->Run(.5f));
    EXPECT_EQ(arrivals, "up down ");
}

TEST_F(Tweens, ADroppedObjectSquashesAndRegainsItsShape) {
    const auto drop = make<GunBDDropVib>("{GunBDDropVib: {go_vib: .}}");
    drop->setStart(4.f, 1.f, 1, .5f, 1.f);
    drop->run(.5f);
    // Half the time gives half the height of 4, so the fall has a constant speed and does not
    // accelerate.
    EXPECT_EQ(drop->object().local_position().y, 2.f);
    drop->run(.5f);
    drop->run(.1f);
    EXPECT_LT(drop->object().local_scale().y, .8f);
    drop->run(1.f);
    EXPECT_FALSE(drop->is_act());
    EXPECT_EQ(drop->object().local_scale(), Vec3(1.f));
}

TEST_F(Tweens, AnUpwardPulsePuffsOnceAtItsCrest) {
    // Equal limits take the chance out of the random scale, so the crest is 1 + 0.5 = 1.5, at half
    // of vib_time.
    const auto motor = speck_with<RandomScale3D>(
        "pivot_vib: ., min_vib_scale: 0.5, max_vib_scale: 0.5, vib_time: 1, smoke_effect_template: '@speck', "
        "pivot_L_smoke: .");
    motor->StartNow();
    // Stopping straight after the start still lets the running pulse finish: it reaches its crest
    // and returns to scale 1.
    motor->PleaseStop();
    motor->Run(.5f);
    EXPECT_FLOAT_EQ(motor->object().local_scale().y, 1.5f);
    for (int frame = 0; frame < 10; ++frame) motor->Run(.25f);
    // The two roots are the motor and a single puff; a second pulse would have left another one.
    EXPECT_EQ(Scene::roots().size(), 2u);
    EXPECT_EQ(motor->object().local_scale(), Vec3(1.f));
}

}  // namespace
}  // namespace vorn
