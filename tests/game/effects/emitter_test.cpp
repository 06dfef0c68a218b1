/*
 * Tests effects that emit or move copies of a particle: fires, dust, vortices, meteorites,
 * spreads, streams, waterfalls and gun shots, along with a texture sheet and two line shapes. A
 * test describes the effect in a few fields, starts it and compares the number, place and life of
 * its children with values that follow from those fields. Where a check sits on the edge between
 * two frames the time is stepped with run_exactly, as ordinary frames could fall on either side.
 * Random ranges are mostly closed to one value or checked by their bounds.
 */
#include "engine/physics/collider.h"
#include "game/effects/debris/eject.h"
#include "game/effects/effect_test.h"
#include "game/effects/emitters/dust_generator.h"
#include "game/effects/emitters/field_emitters.h"
#include "game/effects/emitters/fireballs.h"
#include "game/effects/emitters/fountains.h"
#include "game/effects/emitters/gun_shot.h"
#include "game/effects/emitters/streams.h"
#include "game/effects/emitters/vortex.h"
#include "game/effects/looks/texture_ani.h"
#include "game/effects/motion/trans_scaling.h"
#include "game/effects/rings/spirals.h"
#include "game/effects/rings/spread.h"
#include "game/effects/tweens/scaling.h"

namespace vorn {
namespace {

using Emitters = EffectTest;

// Minimum and maximum are equal, so nothing is random: a move of 1 at a velocity of 1 gives a
// flame a life of exactly 1 s.
const std::string one_kind =
    "fire_info: [{particle_template: '@speck', rand_velocity_min: 1, rand_velocity_max: 1, rand_move_min: 1, "
    "rand_move_max: 1}]";

TEST_F(Emitters, AFireShowsOneFlameAtATimeFromAFixedSet) {
    const auto fire = speck_with<GunCampFire>("fire_max: 4, fire_term: 0.25, " + one_kind);
    // The first flame is due at once and shows after a single frame. Half a second later those due
    // at 0, .25 and .5 s are out, and the oldest has risen .5.
    run_exactly(1.f / 64.f);
    EXPECT_EQ(shown_children(fire), 1);
    run_exactly(.5f);
    EXPECT_EQ(shown_children(fire), 3);
    const Ref<Object> oldest = fire->object().child(0);
    EXPECT_TRUE(is_near(oldest->local_position(), {0, .5f, 0}));
    EXPECT_TRUE(is_near(oldest->local_scale(), Vec3(1.f)));

    // Stops the flames where they are: 2 s later the oldest has not moved. The child count stays
    // at fire_max, as flames are hidden and shown again rather than created.
    fire->finishEff();
    run(2.f);
    EXPECT_TRUE(is_near(oldest->local_position(), {0, .5f, 0}));
    EXPECT_EQ(fire->object().child_count(), 4);
}

TEST_F(Emitters, AnEmissionThatFindsEveryFlameShownBringsBackTheFirstToBeFreed) {
    // One flame that lives a second, and emissions every quarter: the one due as it dies waits for it.
    const std::string fields = "fire_max: 1, fire_term: 0.25, " + one_kind;
    // Makers instead of ready emitters, so that the second does not start running while the first
    // is being tested.
    const std::function<Ref<FieldEmitter>()> makers[] = {[&] { return speck_with<GunCampFire>(fields); },
                                                         [&] { return speck_with<GunSmoke>(fields); }};
    for (const auto& make_emitter : makers) {
        const Ref<FieldEmitter> emitter = make_emitter();
        run_exactly(1.f / 64.f);
        const Ref<Object> flame = emitter->object().child(0);
        int frames = 0;
        // The bound of 100 ends the loop if the flame does not go out. The expected 64 frames are
        // its life of 1 s.
        for (; flame->is_active_self() && frames < 100; ++frames) run_exactly(1.f / 64.f);
        EXPECT_EQ(frames, 64) << emitter->component_type().name();
        // One frame after its end the flame must be back: the emission due at that moment waited
        // for it, where a skipped one would leave a gap until the next quarter.
        run_exactly(1.f / 64.f);
        EXPECT_TRUE(flame->is_active_self()) << emitter->component_type().name();
        destroy(emitter->object());
    }
}

TEST_F(Emitters, DirtFadesAndHidesAfterItsBurstAndCanBurstAgain) {
    const auto dirt = speck_with<GunDurt>("fire_max: 3, " + one_kind);
    // The first burst starts by itself, the second by startNow in the loop header, which also runs
    // once more after the last check.
    for (int burst = 0; burst < 2; ++burst, dirt->startNow()) {
        run_exactly(.75f);
        EXPECT_EQ(shown_children(dirt), 3);
        // Alpha falls evenly over the 1 s life, so .25 is left at .75 s. At 1.25 s the whole
        // object is hidden, not just its flames.
        EXPECT_NEAR(dirt->object().child(0)->get<Renderer>()->own_material().color.a, .25f, 1e-3f);
        run(.5f);
        EXPECT_FALSE(dirt->object().is_active());
    }
}

TEST_F(Emitters, CopiesWhoseMotionRefusesAreDestroyed) {
    // Copies with a life time of 0 have a motion that will not start. They must be removed, or
    // they would pile up under the emitter.
    const std::pair<const char*, Ref<BaseEffect>> emitters[] = {
        {"eject", speck_with<Eject>("prefParticle: '@speck', max_particles: 4, min_life_time: 0, max_life_time: 0")},
        {"dust", speck_with<DustGenerator>("prefDust: '@speck', life_time: 0.2, time_emitted: 0.01, max_particles: 7, "
                                           "min_life_time: 0, max_life_time: 0")}};
    for (const auto& [name, emitter] : emitters) emitter->PlayStart();
    run(.5f);
    for (const auto& [name, emitter] : emitters) EXPECT_EQ(emitter->object().child_count(), 0u) << name;
}

TEST_F(Emitters, GeneratorsRunForTheirTimeAtEveryStart) {
    const auto dust =
        speck_with<DustGenerator>("prefDust: '@speck', life_time: 0.5, time_emitted: 0.01, max_particles: 7");
    const auto vortices = speck_with<VortexGenerator>(
        "prefVortex: '@speck', playing_time: 0.5, time_emitted: 0.01, min_count_vib: 1, max_count_vib: 2, "
        "min_life_time: 0.4, max_life_time: 0.5");
    // The second pass shows that a start resets the counters and clocks left by the first.
    for (int start = 0; start < 2; ++start) {
        dust->PlayStart();
        vortices->PlayStart();
        run(.35f);
        // Dust hangs its copies under a holder, hence child(0), and stops at max_particles; the
        // vortices are direct children of their generator.
        EXPECT_EQ(dust->object().child(0)->child_count(), 7);
        EXPECT_EQ(vortices->object().child_count(), 30);
        // Long enough for the rest of the .5 s of emission and for the last vortex to live out up
        // to .5 s more.
        run(1.5f);
        EXPECT_EQ(dust->cur_state(), BaseEffect::State::None);
        EXPECT_TRUE(vortices->IsComplete());
        EXPECT_EQ(dust->object().child_count() + vortices->object().child_count(), 0);
    }
}

TEST_F(Emitters, AVortexSwingsWiderAndLoopsOnWithWhatIsLeft) {
    // A half-wave takes life_time, .5 s, so .75 s is the crest of the second and 1.25 s that of
    // the third. The angle of 90 turns the y amplitude onto x. The swing grows from 1 to 1.25 and
    // then to 1.9531, which is 1.25 cubed, and changes side.
    const auto vortex = play<Vortex>("life_time: 0.5, count_vib: 3, amplitude_vib: [0, 1, 0], angle: 90, loop: true");
    run_exactly(.75f);
    EXPECT_TRUE(is_near(vortex->object().local_scale(), Vec3(1.f)));
    EXPECT_TRUE(is_near(vortex->object().local_position(), {1.25f, 0, 0}));
    run_exactly(.5f);
    EXPECT_TRUE(is_near(vortex->object().local_position(), {-1.9531f, 0, 0}));
    run_exactly(.25f);
    // The three half-waves end at 1.5 s. The loop then goes on with a count of 1, not the 3 it
    // began with, and keeps the width it had reached.
    EXPECT_EQ(vortex->count_vib, 1);

    // A quarter of a second into the one half-wave that is left.
    run_exactly(.25f);
    EXPECT_TRUE(is_near(vortex->object().local_scale(), Vec3(1.f)));
    EXPECT_TRUE(is_near(vortex->object().local_position(), {-1.9531f, 0, 0}));
}

TEST_F(Emitters, AMeteoriteChargesFliesWithATrailAndBurstsInFrontOfItsTarget) {
    // Unlike the fixture's meteorite, this one is made of specks that do not destroy themselves,
    // so copies stay and can be counted.
    define("templates", R"(
meteor: {FireballEx: {step_life_time: [1, 2, 1], scale_particles: [1, 1, 1], preb_particles: ['@speck', '@speck', '@speck']}})");
    const auto shower = speck_with<CrashMeteorites>("preb: '@meteor', life_time: 2, targets: [[1, 2, 3]]");
    step();
    ASSERT_TRUE(shower->PlayStart());
    const Ref<FireballEx> fireball = shower->object().child(0)->get<FireballEx>();
    // The goal lies 100 in front of the target in z: 3 - 100 = -97. The steps 1, 2, 1 add up to 4
    // and are scaled to the shower's life_time of 2, giving .5, 1 and .5.
    EXPECT_EQ(fireball->b_pos, Vec3(1, 2, -97));
    EXPECT_EQ(fireball->step_life_time, (std::array{.5f, 1.f, .5f}));
    const Object& meteor = fireball->object();

    // Stops one frame short of the flight. The next second adds ten trail copies to the one from
    // charging, 11 in all, and the single frame after it adds the burst, the 12th, at the goal.
    run_exactly(.5f - 1.f / 64.f);
    EXPECT_EQ(meteor.child_count(), 1) << "charging";
    run_exactly(1.f);
    EXPECT_EQ(meteor.child_count(), 11) << "a trail copy every 0.1 s";
    run_exactly(1.f / 64.f);
    ASSERT_EQ(meteor.child_count(), 12);
    EXPECT_TRUE(is_near(meteor.child(11)->position(), {1, 2, -97}));
}

TEST_F(Emitters, AnExhaustsPuffsShareOneSpeed) {
    make_camera();
    const auto jet = play<JetEngineEff>(
        "preb_particles: ['@speck'], num: 4, particle_emit_time: 0.05, local_dir: [0, -3, 0], distance: 2, "
        "particle_life_time: 1, end_scale: [1, 1, 1]");
    run_exactly(.25f);
    // Without a visible puff the loop below would pass without checking anything.
    ASSERT_GT(shown_children(jet), 0);
    for (const Ref<Object> puff : jet->object().children()) {
        const Ref<TransScaling> move = puff->get<TransScaling>();
        if (!puff->is_active()) continue;
        const float travel = glm::length(move->end_pos);
        EXPECT_TRUE(is_near(move->end_pos / travel, axis::down));
        // The shared speed is distance over particle_life_time, 2 / 1, so a puff that travels 1
        // lives .5 s. The direction counts without its length of 3, and the shortest travel is a
        // tenth of the distance, .2.
        EXPECT_NEAR(move->life_time, travel / 2.f, 1e-5f);
        EXPECT_GE(travel, .2f - 1e-5f);
    }
}

TEST_F(Emitters, ASpreadEndsAgainAmongTheCopiesOfAnEarlierStart) {
    const auto spread = play<Spread>("life_time: 0.25, num: 4, radius: 2, preb_particles: ['@speck']");
    run(.5f);
    // Four copies stand a quarter turn apart, so 0 and 2 are opposite each other at the radius of
    // 2.
    EXPECT_TRUE(is_near(spread->object().child(0)->position(), -spread->object().child(2)->position()));
    EXPECT_NEAR(glm::length(spread->object().child(0)->position()), 2.f, 1e-3f);
    // The earlier copies are still children at this start; the effect has to reach its end in
    // spite of them.
    spread->PlayStart();
    run(.5f);
    EXPECT_EQ(spread->cur_state(), BaseEffect::State::None);
}

TEST_F(Emitters, OnlyASpreadOfCopiesSetsTheTimeOfTheirScaling) {
    // Swells in .25 s if left alone. At .5 s the copies of SpreadEx2 are still swelling, because
    // they were given its life_time of 1, while the children placed for SpreadEx3 kept their own
    // time and are done at scale 2.
    const std::string quick_swell = "{extends: swelling_speck, Scaling: {life_time: 0.25}}";
    define("templates", "quick_swell: " + quick_swell);
    const auto copies = play<SpreadEx2>("life_time: 1, num: 2, radius: 1, preb_particles: ['@quick_swell']");
    const auto placed = play<SpreadEx3>("life_time: 1, inst_particles: [a, b], radius: 1",
                                        fmt::format("children: {{a: {0}, b: {0}}}", quick_swell));
    run_exactly(.5f);
    EXPECT_TRUE(copies->object().child(0)->get<Scaling>()->is_playing());
    EXPECT_FALSE(placed->object().child(0)->get<Scaling>()->is_playing());
    EXPECT_EQ(placed->object().child(0)->local_scale(), Vec3(2.f));
}

TEST_F(Emitters, ALineStartedAsItIsMadeSpacesItsParticles) {
    const auto stream = play<LineEff>("life_time: 2, b_pos: [8, 0, 0], prebParticle: '@speck'");
    run_exactly(1.f);
    // 8 units in 2 s is a speed of 4, so a gap of 1 means a particle every .25 s: five of them,
    // from 0, .25, .5, .75 and 1 s.
    ASSERT_EQ(stream->object().child_count(), 5);
    EXPECT_NEAR(stream->object().child(0)->position().x - stream->object().child(1)->position().x, 1.f, .1f);
}

TEST_F(Emitters, ALineThatRefusesToStartIsSwitchedOff) {
    const std::string refusals[] = {"life_time: 1", "life_time: 0, prebParticle: '@speck'",
                                    "life_time: 1, tab: 0, prebParticle: '@speck'"};
    for (const std::string& fields : refusals) {
        const auto stream = speck_with<LineEff>(fields);
        // Switched on first, so that finding it off afterwards is the work of the refused start.
        stream->set_enabled(true);
        EXPECT_FALSE(stream->PlayStart()) << fields;
        EXPECT_FALSE(stream->is_enabled()) << fields;
    }
}

TEST_F(Emitters, AFireballFillsAWideGapAndGoesWithItsCopies) {
    // The flight lasts .01 s, so one step covers the 2.5 units at once. The gap still has to be
    // filled at max_dis, which puts copies at x = 0, 1 and 2.
    const auto ball = play<Fireball>("life_time: 0.01, max_dis: 1, b_pos: [2.5, 0, 0], prebParticle: '@brief_speck'");
    step();
    ASSERT_EQ(ball->object().child_count(), 3);
    EXPECT_TRUE(is_near(ball->object().child(2)->position(), {2, 0, 0}));
    run(.5f);
    EXPECT_FALSE(ball);
}

TEST_F(Emitters, AWaterfallStartsAtZeroOnAnAxisWithoutARange) {
    // In x both ends are 2, which is no range, and the start is 0 rather than 2. In y it lies
    // between 3 and 4, hence 3.5 with a tolerance of .5.
    const auto fall = play<Waterfall>(
        "life_time: 1, num: 1, preb_particles: ['@speck'], min_start_pos: [2, 3, 0], max_start_pos: [2, 4, 0]");
    EXPECT_TRUE(is_near(fall->object().child(0)->local_position(), {0, 3.5f, 0}, .5f));
}

TEST_F(Emitters, AWaterfallWithoutALifeTimeThrowsForEver) {
    const auto fall = play<WaterfallEx>(
        "min_range: [-1, 1, 0], max_range: [1, 2, 0], gravity: 5, random_ready_time: 0.2, limit_y: -0.5, "
        "inst_particles: [a, b]",
        "children: {a: {extends: speck}, b: {extends: speck}}");
    for (int second = 0; second < 5; ++second) {
        run(1.f);
        ASSERT_TRUE(fall->is_playing());
        EXPECT_GT(shown_children(fall), 0);
        // A drop may pass limit_y, -.5, before it is thrown again, so the check leaves it 1 unit
        // of room.
        for (const Ref<Object> drop : fall->object().children()) EXPECT_GT(drop->position().y, -1.5f);
    }
}

TEST_F(Emitters, ASheetShowsItsCellsAndRefusesAnEndlessStep) {
    // Without an interval_time the step between cells would take no time, and the start is
    // refused.
    EXPECT_FALSE(speck_with<TextureAni>("total: 8")->PlayStart());
    const auto sheet = play<TextureAni>("total: 8, num_u: 4, num_v: 2, interval_time: 0.125, loop_time: 2");
    run_exactly(.625f);
    // .625 s is five steps of .125 s. Cell 5 in rows of 4 is column 1, row 1, so the offset is 1/4
    // in u and -1/2 in v.
    EXPECT_EQ(material_of(sheet).texture_offset, Vec2(.25f, -.5f));
    // Eight cells take 1 s and loop_time asks for two rounds: at 1.875 s the sheet still plays, at
    // 2 s it has stopped.
    run_exactly(1.25f);
    EXPECT_TRUE(sheet->IsPlaying());
    run_exactly(.125f);
    EXPECT_FALSE(sheet->IsPlaying());
}

TEST_F(Emitters, AGunReusesItsBulletsAndReportsTheFirstTargetOnly) {
    make_camera();
    const auto gun = speck_with<GunShot>(
        "muzzles: [.], inst_particles: [bullet], targets: [first, second], shoot_term: 0.5, bullet_velocity: 8",
        "children: {bullet: {extends: pellet}, first: {extends: pellet, position: [0, 0, 2]}, "
        "second: {extends: pellet, position: [0, 0, 2]}}");
    std::string hits;
    gun->result_callback_func = {gun, [&](Ref<Object> target, Vec3) { hits += target->name() + " "; }};
    gun->PlayStart();
    // Covers the volleys at 0 and .5 s but not the one at 1 s. Both targets stand on the same
    // spot, yet a volley reports just the first, and one bullet serves both volleys.
    run(.95f);
    EXPECT_EQ(hits, "first first ");
}

TEST_F(Emitters, AGunSetsUpItsBulletsOnceAndAimsThemAtEachVolley) {
    make_camera();
    const auto gun = speck_with<GunShot>(
        "muzzles: [.], inst_particles: [bullet], targets: [target], shoot_term: 0.5, bullet_velocity: 8",
        "children: {bullet: {extends: pellet}, target: {extends: pellet, position: [0, 0, 2]}}");
    int hits = 0;
    gun->result_callback_func = {gun, [&](Ref<Object>, Vec3) { ++hits; }};
    gun->PlayStart();
    run(.45f);
    EXPECT_EQ(hits, 1);
    gun->hit_probability = 0;
    // Changed between the volleys and expected to have no effect on a bullet already set up: at .5
    // the 2 units to the target would take about 4 s, yet the second hit arrives within .45 s of
    // its volley.
    gun->bullet_velocity = .5f;
    run(.5f);
    EXPECT_EQ(hits, 2);
}

TEST_F(Emitters, ABulletThatCannotStartHides) {
    // A speck has no collider, and the bullet needs one to start.
    const auto bullet = speck_with<MoveBullet>("dir: [1, 0, 0]");
    EXPECT_FALSE(bullet->PlayStart());
    EXPECT_FALSE(bullet->object().is_active());
    EXPECT_TRUE(logged("[NEED] _self_collider == null: "));
}

TEST_F(Emitters, LineShapesPlaceTheirVertices) {
    const auto ring = make<LineRenderer>("{LineRenderer: {}, CircleLine: {segments: 4, xradius: 1, yradius: 2}}");
    const auto spiral = make<LineRenderer>(
        "{LineRenderer: {}, WhirlwindLine3D: {segments: 4, max_radius: 5, max_height: 10, num_of_rotations: 1}}");
    step();
    // Four segments need five points, the last one closing the ring. Point 1 is at 110 degrees, a
    // quarter turn on from 20: x = sin 110 = .9397, y = 2 cos 110 = -.6840.
    ASSERT_EQ(ring->points.size(), 5u);
    EXPECT_TRUE(is_near(ring->points[1], {.9397f, -.6840f, 0}));
    // Radius and height grow together: 3 of 5 and 6 of 10 are both .6 of their maximum.
    EXPECT_TRUE(is_near(spiral->points.at(3), {-3, 6, 0}));
}

}  // namespace
}  // namespace vorn
