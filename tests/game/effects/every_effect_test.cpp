#include "game/effects/core/base_effect.h"
#include "game/effects/effect_test.h"

namespace vorn {
namespace {

enum class Ends { by_itself, when_stopped, when_finished };

struct Sample {
    std::string effect;
    std::string fields;
    Ends ends = Ends::by_itself;
    std::string rest;  // further keys of its object
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.effect; }

const std::string line = "b_pos: [2, 1, 0]";
const std::string swell = "start_scale: 1, end_scale: 2, end_pos: [1, 0, 0]";
const std::string turn = "end_eular: [0, 0, 90]";
const std::string specks = "preb_particles: ['@speck'], ";
const std::string slow_throw = "min_range: [-1, 1, 0], max_range: [1, 2, 0], gravity: 5, random_ready_time: 0.2, ";
const std::string fence = "limit_collider: fence, speed: 4";
const std::string solid = "BoxCollider: {size: 0.1}";

std::string two(const std::string& child) {
    return fmt::format("children: {{a: {{extends: {0}}}, b: {{extends: {0}}}}}", child);
}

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
    for (const Vec3& part : {object.local_position(), object.local_euler(), object.local_scale()}) {
        look.insert(look.end(), {part.x, part.y, part.z});
    }
    for (const Ref<Renderer> renderer : object.get_all<Renderer>()) {
        const Color color = renderer->shared_material()->color;
        look.insert(look.end(),
                    {color.g, color.a, renderer->local_bounds().size.x, renderer->is_running() ? 1.f : 0.f});
    }
    for (const Ref<Object> child : object.children()) describe(*child, look);
}

class EveryEffect : public EffectTest, public testing::WithParamInterface<Sample> {};

TEST_P(EveryEffect, MovesEndsAndLeavesNothingBehind) {
    const Sample& sample = GetParam();
    make_camera();
    const Ref<Object> stage = make(fmt::format(R"(
children:
  fence: {{BoxCollider: {{size: 4}}}}
  mover: {{RotateAround: {{auto_strarting: true, speed: 90}}}}
  subject: {{extends: speck, {}: {{life_time: 0.5, finish_type: Destroyed, {}}}, {}}})",
                                               sample.effect, sample.fields, sample.rest));
    const std::size_t roots = Scene::roots().size();
    const Ref<Object> subject = stage->find_child("subject");
    const Ref<BaseEffect> effect = subject->get<BaseEffect>();
    ASSERT_EQ(effect->component_type().name(), sample.effect);
    ASSERT_TRUE(effect->PlayStart());

    std::vector<float> first_look;
    describe(*subject, first_look);
    bool moved = false;
    for (int frame = 0; frame < 240 && subject; ++frame, step()) {
        std::vector<float> look;
        describe(*subject, look);
        ASSERT_TRUE(std::ranges::all_of(look, [](float value) { return std::isfinite(value); }));
        moved |= look != first_look;
    }
    EXPECT_TRUE(moved);

    if (sample.ends != Ends::by_itself) {
        ASSERT_TRUE(subject) << "it ended by itself";
        effect->Stop();
        step(3);
    }
    if (sample.ends == Ends::when_finished) {
        ASSERT_TRUE(subject) << "a stop finished it";
        effect->DoFinish();
        step();
    }
    EXPECT_FALSE(subject);
    EXPECT_EQ(stage->child_count(), 2);
    EXPECT_EQ(Scene::roots().size(), roots);
}

INSTANTIATE_TEST_SUITE_P(, EveryEffect, testing::ValuesIn(samples), [](const auto& test) { return test.param.effect; });

}  // namespace
}  // namespace vorn
