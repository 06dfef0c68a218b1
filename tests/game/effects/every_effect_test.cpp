/*
 * Runs effect components one at a time on a small stage and checks that each moves something,
 * keeps its numbers finite, ends in the way its row says and leaves no objects behind. Two tables
 * drive two parameterised tests: samples holds effects that are driven through BaseEffect, courses
 * holds those that bring their own functions for starting, stopping and recognising the end. Both
 * tests build the same stage from text, count the scene roots before they play, and let
 * plays_finitely_and_changes step the frames while describe takes snapshots. The counts at the end
 * agree only if whatever an effect spawned has gone again.
 */
#include "game/effects/core/base_effect.h"
#include "game/effects/effect_test.h"
#include "game/effects/emitters/field_emitters.h"
#include "game/effects/emitters/fireballs.h"
#include "game/effects/emitters/vortex.h"
#include "game/effects/looks/texture_ani.h"
#include "game/effects/motion/eff_moving_cube.h"
#include "game/effects/sequences/clock.h"
#include "game/effects/sequences/wipes.h"
#include "game/effects/tweens/get_lager.h"

namespace vorn {
namespace {

// What it takes to remove the subject. by_itself goes during the four seconds of play,
// when_stopped outlives them and goes after Stop(), when_finished survives Stop() too and goes
// after DoFinish(). The test asserts every stage on the way, so a row with the wrong value fails.
enum class Ends { by_itself, when_stopped, when_finished };

// One row for EveryEffect. The effect string has three uses: the key that puts the component on
// the subject, the type name expected back from it, and the suffix of the test's name. GoogleTest
// wants such suffixes unique and made of letters, digits and underscores.
struct Sample {
    std::string effect;
    std::string fields;
    Ends ends = Ends::by_itself;
    std::string rest;  // further keys of its object
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the effect's name and not
// the bytes of the struct.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.effect; }

// These fragments are copied into the tables during dynamic initialisation, which runs from top to
// bottom within a file. A fragment therefore has to stand above the table that uses it.
const std::string line = "b_pos: [2, 1, 0]";
const std::string swell = "start_scale: 1, end_scale: 2, end_pos: [1, 0, 0]";
const std::string turn = "end_eular: [0, 0, 90]";
// Ends in a comma, as slow_throw does, so it has to be followed by another key. The other
// fragments have no trailing comma and need one before whatever comes next.
const std::string specks = "preb_particles: ['@speck'], ";
const std::string slow_throw = "min_range: [-1, 1, 0], max_range: [1, 2, 0], gravity: 5, random_ready_time: 0.2, ";
const std::string fence = "limit_collider: fence, speed: 4";
const std::string solid = "BoxCollider: {size: 0.1}";

// The doubled braces are fmt escapes for single ones, and {0} uses the one argument twice:
// two("speck") gives children: {a: {extends: speck}, b: {extends: speck}}.
std::string two(const std::string& child) {
    return fmt::format("children: {{a: {{extends: {0}}}, b: {{extends: {0}}}}}", child);
}

// A row's fields may name mover and fence, which make_stage puts on every stage. The names a and b
// exist only where the row's rest creates them, so goElements: [a, b] goes together with two(...).
const Sample samples[] = {
    {"Scaling", "start_scale: 0, end_scale: 2"},
    {"ProjectorScaling", "projector: ., end_scale: 2", Ends::by_itself, "Projector: {}"},
    {"ProjectorRot", "speed: 90", Ends::when_finished},
    {"TintedAlphaBlend", "sub_state: PingPong, min_alpha: 0, max_alpha: 1, count_cycle: 2"},
    {"TintedColorBlend", "end_color: '#ff0000'"},
    {"Blink", "count_cycle: 1"},
    {"Follow", "goMother: mover", Ends::when_stopped},
    {"Eject", "prefParticle: '@speck', max_distance: 1, max_height: 1, min_life_time: 0.2, max_life_time: 0.4"},
    {"EjectEx", "pivot: ., goParent: ., template_effect: '@thrown_speck', term_time: 0.1"},
    {"Vibration", "count_vib: 3, amplitude_vib: 0.3"},
    {"VibrationEx", "count_vib: 2, amplitude_vib: 0.3, delta_scale: 1"},
    {"ShakeEx", "count_vib: 3, delta_pos: [1, 0, 0]"},
    {"ShakeRot", "count_vib: 3, delta_eular: [0, 0, 20]"},
    {"Damage", "waiting_time: 0.1"},
    {"Counter", "goElements: [a, b]", Ends::by_itself, two("popping_speck")},
    {"CounterEx", "ready_time: 0.2, goElements: [a, b]", Ends::by_itself, two("popping_speck")},
    {"SF_Typing", "goElements: [a], goCursors: [b]", Ends::by_itself, two("cursor")},
    {"typing_control", "goElements: [a, b]", Ends::by_itself, two("speck")},
    {"Reel",
     "preb_elements: [{symbol_template: '@speck'}], idx_elements: [0, 0, 0], life_factor: [1, 1, 1], show_item: 0"},
    {"Spread", specks + "num: 4, radius: 1"},
    {"SpreadEx", specks + "num: 4, radius: 1, inside: true"},
    {"SpreadEx2", "preb_particles: ['@swelling_speck'], num: 4, radius: 1"},
    {"SpreadEx3", "inst_particles: [a, b], radius: 1", Ends::by_itself, two("swelling_speck")},
    {"ShieldEffect", line + ", step_life_time: [1, 1, 2, 0], num: 3, count_vib: 1, rotate: true", Ends::when_stopped,
     "Spread: {" + specks + "radius: 1}"},
    {"Circle", "preb_particles: ['@brief_speck'], radius: 1, min_num: 0, max_num: 3", Ends::when_stopped},
    {"CircleEx", "inst_particles: [a, b], radius: 1, self_rotation_speed: 90", Ends::when_stopped, two("speck")},
    {"SpotLightEff", "num: 3, particle_template: '@glow'", Ends::when_stopped},
    {"SmokeEx", swell},
    {"AfterImageMaker", "afterimage_template: '@speck', afterimage_time: 0.2, num: 3, end_scale: 2"},
    {"Whirlwind", "max_radius: 1"},
    {"LineEff", line + ", prebParticle: '@speck', tab: 0.5"},
    {"LineExEff", line + ", preb_particle: '@speck', particle_substate: PingPong"},
    {"GunShot", "muzzles: [mover], inst_particles: [a, b], shoot_term: 0.2", Ends::when_stopped, two("pellet")},
    {"MoveBullet", "dir: [1, 0, 0], velocity: 10", Ends::by_itself, solid},
    {"MoveCannonBall", "end_pos: [3, 0, 1], fMaxHeight: 2, fMaxTime: 0.4"},
    {"Fountain", slow_throw + "preb_particles: ['@falling_speck'], num: 4"},
    {"Waterfall", slow_throw + specks + "num: 4, limit_data: {valid_y: true, world_pos_y: -1}"},
    {"FountainEx", slow_throw + "inst_particles: [a, b]", Ends::by_itself, two("falling_speck")},
    {"WaterfallEx", slow_throw + "inst_particles: [a, b], limit_y: -0.1", Ends::by_itself, two("speck")},
    {"DustGenerator", "prefDust: '@speck', size: 1, time_emitted: 0.1"},
    {"FireballEx", line + ", step_life_time: [1, 2, 1], preb_particles: [~, '@brief_speck', ~]"},
    {"CrashMeteorites", "preb: '@meteorite', targets: [[1, 0, 0], [2, 0, 0]]"},
    {"Vortex", "count_vib: 2, amplitude_vib: 1", Ends::when_finished},
    {"JetEngineEff", specks + "local_dir: [0, -1, 0], distance: 1, start_scale: 1"},
    {"MoveAccelStraight", line + ", boomerang: true, count: 2"},
    {"MoveAccelByDirection", "dir: [1, 0, 0], accel: 1", Ends::when_stopped},
    {"MoveAccelInclination", turn},
    {"MoveBezierEx", fence + ", control_pos: [0, 1, 0], end_pos: [1, 0, 0]", Ends::by_itself, solid},
    {"MoveCyclone", fence + ", rot_speed: 5", Ends::by_itself, solid},
    {"MoveSinEx", fence, Ends::by_itself, solid},
    {"MoveParabolicTrajectory", "gravity: 5, init_velocity: [1, 2, 0], limit_data: {valid_y: true, world_pos_y: -1}"},
    {"MoveScroll", "direction: Forward"},
    {"MoveStraight", line},
    {"MoveStraightEx", "dir: [1, 0, 0], not_moving_time: 0.1", Ends::when_stopped},
    {"MoveStraightEx2", line + ", speed: 3, sub_state: FadeOut"},
    {"Parabola", "dir: [1, 0, 0], distance: 1, max_height: 1, rot_speed: 90"},
    {"Curve", line + ", control_pos: [0, 2, 0]"},
    {"Curves", line + ", preb: '@speck', count: 3"},
    {"TransScaling", swell + ", forced_camera_forward: true"},
    {"TransScalingRot", swell + ", rot_info: {min_speed: 10, max_speed: 20}"},
    {"TransScalingRotWorld", swell + ", " + turn},
    {"TransScalingWorld", swell + ", used_cur_pos: true, boomerang: true"},
    {"DeltaTransScaling", swell},
    {"RotateAmount", turn},
    {"RotateAmountEx", turn},
    {"RotateAround", "speed: 90", Ends::when_finished},
    {"Swing", "sub_state: Both, delta_eular: [0, 0, 20]", Ends::when_stopped},
    {"SelfRotation", "min_speed: 10, max_speed: 90", Ends::when_finished},
    {"SelfRotationEx", "count: 2", Ends::when_finished},
};

/// Everything about an object tree that an effect can change.
void describe(const Object& object, std::vector<float>& look) {
    // Nine numbers for each object, all local, so that a child which merely rides along with a
    // moving parent adds no change of its own.
    for (const Vec3& part : {object.local_position(), object.local_euler(), object.local_scale()}) {
        look.insert(look.end(), {part.x, part.y, part.z});
    }
    // Six more numbers for each renderer. Of the colour only green and alpha are read: a tint from
    // white to '#ff0000' shows up because green falls from 1 to 0, whereas a change in red or blue
    // alone would not.
    for (const Ref<Renderer> renderer : object.get_all<Renderer>()) {
        const Color color = renderer->shared_material()->color;
        const Vec2 offset = renderer->shared_material()->texture_offset;
        look.insert(look.end(), {color.g, color.a, offset.x, offset.y, renderer->local_bounds().size.x,
                                 renderer->is_running() ? 1.f : 0.f});
    }
    // Children append to the same list, so a spawned or removed child changes its length, and that
    // alone makes two looks differ.
    for (const Ref<Object> child : object.children()) describe(*child, look);
}

class EffectCourse : public EffectTest {
protected:
    /// A fence for movers to bump into, a mover to follow or to aim with, and the subject, a speck with the component.
    static Ref<Object> make_stage(const std::string& component, const std::string& fields, const std::string& rest) {
        // The component comes before rest, and an empty rest leaves a trailing comma, which a YAML
        // flow mapping allows. The stage has three children, which is why the tests expect two
        // once the subject is gone.
        return make(fmt::format(R"(
children:
  fence: {{BoxCollider: {{size: 4}}}}
  mover: {{RotateAround: {{auto_strarting: true, speed: 90}}}}
  subject: {{extends: speck, {}: {{{}}}, {}}})",
                                component, fields, rest));
    }

    /// Runs four seconds, or until the subject is gone. True when every value stayed finite and something changed.
    static bool plays_finitely_and_changes(const Ref<Object>& subject) {
        // Taken after the effect was started, so what the start itself alters at once does not
        // count as a change. Only what the following frames do is compared with it.
        std::vector<float> first_look;
        describe(*subject, first_look);
        bool changed = false;
        // The step comes after the body, so frame 0 looks at the untouched state and also covers
        // first_look with the check for finite values. The subject is tested again after each
        // step, before it is dereferenced, because any step may destroy it.
        for (int frame = 0; frame < 240 && subject; ++frame, step()) {
            std::vector<float> look;
            describe(*subject, look);
            // This has to come before the comparison: NaN is unequal even to itself, so a broken
            // value would otherwise pass for a change.
            if (!std::ranges::all_of(look, [](float value) { return std::isfinite(value); })) {
                ADD_FAILURE() << "a value that is not finite, in frame " << frame;
                return false;
            }
            // Sticky, so an effect that returns to where it began, like a boomerang, still counts
            // as having changed.
            changed |= look != first_look;
        }
        return changed;
    }
};

class EveryEffect : public EffectCourse, public testing::WithParamInterface<Sample> {};

TEST_P(EveryEffect, MovesEndsAndLeavesNothingBehind) {
    const Sample& sample = GetParam();
    make_camera();
    const Ref<Object> stage =
        make_stage(sample.effect, "life_time: 0.5, finish_type: Destroyed, " + sample.fields, sample.rest);
    // Counted after the camera and the stage exist and before the effect starts, so the later
    // comparison picks up just those roots that playing has added or removed.
    const std::size_t roots = Scene::roots().size();
    const Ref<Object> subject = stage->find_child("subject");
    const Ref<BaseEffect> effect = subject->get<BaseEffect>();
    // The lookup goes by base class and could return another effect on the same object. The
    // ShieldEffect row also carries a Spread, so the name check proves that the effect under test
    // was found.
    ASSERT_EQ(effect->component_type().name(), sample.effect);
    ASSERT_TRUE(effect->PlayStart());

    EXPECT_TRUE(plays_finitely_and_changes(subject));

    // The life_time of 0.5 is long over after four seconds, so an effect that is still here does
    // not end through its life time. The subject is asserted first, since effect belongs to it and
    // is about to be called.
    if (sample.ends != Ends::by_itself) {
        ASSERT_TRUE(subject) << "it ended by itself";
        effect->Stop();
        step(3);
    }
    // These must still exist three frames after the stop. DoFinish() then has a single frame to
    // have the subject destroyed.
    if (sample.ends == Ends::when_finished) {
        ASSERT_TRUE(subject) << "a stop finished it";
        effect->DoFinish();
        step();
    }
    EXPECT_FALSE(subject);
    // The fence and the mover remain. A particle left beside the subject would raise this count,
    // one left at the top of the scene the count of roots.
    EXPECT_EQ(stage->child_count(), 2);
    EXPECT_EQ(Scene::roots().size(), roots);
}

// With an empty prefix the full names read like
// EveryEffect.MovesEndsAndLeavesNothingBehind/Scaling, which is the form a test filter has to
// match.
INSTANTIATE_TEST_SUITE_P(, EveryEffect, testing::ValuesIn(samples), [](const auto& test) { return test.param.effect; });

/// An effect that its owner starts in a way of its own, and that tells in a way of its own that it is over.
struct Course {
    std::string component;
    std::string fields;
    std::string rest;
    // Plain function pointers, so the lambdas in the table cannot capture anything. This one and
    // stop take a reference because the subject must be alive, while is_over takes a Ref that may
    // already be empty.
    void (*start)(Object& subject);
    void (*stop)(Object& subject);  // null for one that ends by itself
    bool (*is_over)(Ref<Object> subject);
    // Has to stay 0 for a subject that is destroyed, because the test counts no children for one
    // that is gone.
    std::ptrdiff_t children_left = 0;  // of a subject that stays
};

void PrintTo(const Course& course, std::ostream* out) { *out << course.component; }

const std::string kinds =
    "fire_info: [{particle_template: '@speck', rand_range: [0.2, 0, 0.2], rand_velocity_max: 1, rand_move_min: 0.3, "
    "rand_move_max: 0.6}, {particle_template: '@speck', rand_velocity_min: 1, rand_velocity_max: 2, rand_move_min: "
    "0.5, "
    "rand_move_max: 1}]";
const std::string razor = "dir: LeftRight, line0: a, line1: b";
const std::string razor_parts =
    "Scaling: {life_time: 0.25, end_scale: 1}, children: {a: {LineExEff: {preb_particle: '@speck'}}, "
    "b: {LineExEff: {preb_particle: '@speck'}}}";

template <class T>
Ref<T> on(Object& subject) {
    return subject.get<T>();
}

// The end state of the pooled emitters: the subject stays, but hidden and idle. Children are asked
// for their own flag, since each particle must have been put away itself and not merely sit under
// a hidden parent.
template <class T>
bool is_hidden_with_its_particles(Ref<Object> subject) {
    const auto children = subject->children();
    return !subject->is_active() && on<T>(*subject)->state() == FieldEmitter::ST::NONE &&
           std::ranges::none_of(children, [](Ref<Object> child) { return child->is_active_self(); });
}

// Lives out here because the callback and is_over of the EffMovingCube row share it, and neither
// can be handed a capture from the table.
bool arrived = false;

// An empty start means that the component must begin without a call. The emitters keep their
// particles for reuse, so children_left equals their limits: 6 for fire_max: 6, and 9 for
// GunFireball, which adds fire_head_max: 3.
const Course courses[] = {
    {"GunCampFire", "fire_max: 6, fire_term: 0.1, " + kinds, "", [](Object&) {},
     [](Object& subject) { on<GunCampFire>(subject)->offEffect(); }, is_hidden_with_its_particles<GunCampFire>, 6},
    {"GunSmoke", "fire_max: 6, fire_term: 0.1, " + kinds, "", [](Object&) {},
     [](Object& subject) { on<GunSmoke>(subject)->offEffect(); }, is_hidden_with_its_particles<GunSmoke>, 6},
    {"GunFireball",
     "fire_max: 6, fire_head_max: 3, fire_term: 0.1, fire_head: {particle_template: '@speck', "
     "rand_velocity_min: 1, rand_velocity_max: 2, rand_move_min: 0.5, rand_move_max: 1}, " +
         kinds,
     "", [](Object&) {}, [](Object& subject) { on<GunFireball>(subject)->offEffect(); },
     is_hidden_with_its_particles<GunFireball>, 9},
    {"GunDurt", "fire_max: 6, " + kinds, "", [](Object&) {}, nullptr, is_hidden_with_its_particles<GunDurt>, 6},
    {"TextureAni", "total: 4, num_u: 2, num_v: 2, interval_time: 0.05, loop_time: 2", "",
     [](Object& subject) { on<TextureAni>(subject)->PlayStart(); }, nullptr,
     [](Ref<Object> subject) {
         const Ref<TextureAni> sheet = subject->get<TextureAni>();
         return !sheet->IsPlaying() && !sheet->is_enabled();
     }},
    {"GetLager", "start_scale: 1, end_scale: 2, life_time: 0.5", "",
     [](Object& subject) { on<GetLager>(subject)->PlayStart(); }, nullptr,
     [](Ref<Object> subject) { return subject->get<GetLager>()->IsComplete() && subject->local_scale() == Vec3(2.f); }},
    {"Fireball", "life_time: 0.3, max_dis: 0.2, min_dis: 0.05, b_pos: [2, 0, 0], prebParticle: '@brief_speck'", "",
     [](Object& subject) { on<Fireball>(subject)->PlayStart(); }, nullptr,
     [](Ref<Object> subject) { return !subject; }},
    {"VortexGenerator",
     "prefVortex: '@speck', playing_time: 0.5, time_emitted: 0.1, min_count_vib: 1, max_count_vib: 2, "
     "min_life_time: 0.2, max_life_time: 0.3, max_amplitude_vib: [0.5, 0.5, 0]",
     "", [](Object& subject) { on<VortexGenerator>(subject)->PlayStart(); }, nullptr,
     [](Ref<Object> subject) { return subject->get<VortexGenerator>()->IsComplete(); }},
    {"RazorGenerator", razor + ", life_time: 0.5", razor_parts,
     [](Object& subject) { on<RazorGenerator>(subject)->Command_Open(); }, nullptr,
     [](Ref<Object> subject) { return subject->get<RazorGenerator>()->sub_state() == Wipe::SubState::Folded; }, 2},
    {"RazorGeneratorEx", razor + ", finish_type: Destroyed", razor_parts,
     [](Object& subject) { on<RazorGeneratorEx>(subject)->Command_Open(); },
     [](Object& subject) { on<RazorGeneratorEx>(subject)->Command_Close(); },
     [](Ref<Object> subject) { return !subject; }},
    {"EffMovingCube", "go_cube: [a, b]", "children: {a: {extends: speck}, b: {extends: speck}}",
     [](Object& subject) {
         // The flag outlives a single run, so without this reset a repeated run would begin with
         // the arrival of the one before.
         arrived = false;
         on<EffMovingCube>(subject)->setType(EffMovingCube::CUBE_TYPE::RED);
         // One unit in half a second is 1/30, about 0.033, for each of the 30 frames. The
         // tolerance of 0.05 in is_over thus allows for the one move missing at the end.
         on<EffMovingCube>(subject)->startNow(.5f, {}, {1, 0, 0},
                                              {subject.get<EffMovingCube>(), [] { arrived = true; }});
     },
     nullptr,
     [](Ref<Object> subject) {
         // It is not moved in the frame that it arrives.
         return arrived && is_near(subject->position(), {1, 0, 0}, .05f) && !subject->child(0)->is_active() &&
                subject->child(1)->is_active();
     },
     2},
    {"Clock", "life_time: 0.5, finish_type: Destroyed, transShort: hand", "children: {hand: {RotateAmountEx: {}}}",
     [](Object& subject) {
         // A failed ASSERT in here returns from the lambda only. The test body carries on and
         // reports the missing movement as well.
         ASSERT_TRUE(on<Clock>(subject)->PlayStart());
         on<Clock>(subject)->SetHour(15);
     },
     [](Object& subject) { on<Clock>(subject)->Stop(); }, [](Ref<Object> subject) { return !subject; }},
};

class EveryOwnedEffect : public EffectCourse, public testing::WithParamInterface<Course> {};

TEST_P(EveryOwnedEffect, MovesEndsAndLeavesNothingBehind) {
    const Course& course = GetParam();
    make_camera();
    const Ref<Object> stage = make_stage(course.component, course.fields, course.rest);
    const std::size_t roots = Scene::roots().size();
    const Ref<Object> subject = stage->find_child("subject");
    // Searches all components by name instead of asking for a BaseEffect, so a row may hold any
    // kind of component, and others such as the Scaling in razor_parts may sit beside it.
    ASSERT_TRUE(std::ranges::any_of(subject->get_all<Component>(), [&](Ref<Component> component) {
        return component->component_type().name() == course.component;
    }));
    step();
    course.start(*subject);

    EXPECT_TRUE(plays_finitely_and_changes(subject));
    if (course.stop) {
        ASSERT_TRUE(subject) << "it ended by itself";
        course.stop(*subject);
        // Gives a stopped effect up to 60 frames, one second, to wind down and leaves as soon as
        // it is over. The extra step below then demands that the end state still holds a frame
        // later.
        for (int frame = 0; frame < 60 && !course.is_over(subject); ++frame) step();
    }
    step();
    EXPECT_TRUE(course.is_over(subject));
    // Both outcomes are legal here: a subject that stays makes three children with the fence and
    // the mover, a destroyed one leaves two.
    EXPECT_EQ(stage->child_count(), subject ? 3 : 2);
    EXPECT_EQ(subject ? subject->child_count() : 0, course.children_left);
    EXPECT_EQ(Scene::roots().size(), roots);
}

INSTANTIATE_TEST_SUITE_P(, EveryOwnedEffect, testing::ValuesIn(courses),
                         [](const auto& test) { return test.param.component; });

}  // namespace
}  // namespace vorn
