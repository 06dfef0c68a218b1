/*
 * Shared base for the effect tests: SetUp registers small templates around a bare quad called
 * speck, and the static helpers build, start, step and inspect effects made from them. A test
 * usually gets its effect from speck_with or play, advances time, then looks at the children or
 * the material.
 */
#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"
#include "support/engine_test.h"

namespace vorn {

class EffectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp and before a test's own body, so tests can name these
        // templates as '@speck' or extend them.
        define("templates", R"(
speck: {MeshRenderer: {mesh: quad}}
brief_speck: {extends: speck, AutoDestructor: {life_time: 0.2}}
falling_speck: {extends: speck, MoveParabolicTrajectory: {limit_data: {valid_y: true, world_pos_y: -1}}}
thrown_speck: {extends: falling_speck, MoveParabolicTrajectory: {auto_strarting: true, finish_type: Destroyed}}
swelling_speck: {extends: speck, Scaling: {end_scale: 2}}
popping_speck:
  extends: speck
  active: false
  VibrationEx: {life_time: 0.2, count_vib: 1, delta_scale: 1, amplitude_vib: 0.2}
  TintedAlphaBlend: {life_time: 0.2, sub_state: FadeIn, min_alpha: 0, max_alpha: 1}
cursor: {extends: speck, Blink: {life_time: 0.05, count_cycle: 0}}
glow: {extends: speck, SpotLightSub: {sub_state: PingPong, min_alpha: 0, max_alpha: 1, min_lifetime: 0.1, max_lifetime: 0.2}}
pellet: {extends: speck, BoxCollider: {size: 0.2}}
meteorite:
  FireballEx: {finish_type: Destroyed, step_life_time: [1, 2, 1], scale_particles: [1, 1, 1],
               preb_particles: ["@brief_speck", "@brief_speck", "@brief_speck"]}
)");
    }

    /// A speck that carries a T with those fields, and the other keys of `rest`.
    template <class T>
    static Ref<T> speck_with(const std::string& fields, const std::string& rest = "") {
        // Doubled braces print as single ones. With T = Blink and fields 'life_time: 1' this gives
        // '{extends: speck, Blink: {life_time: 1}, }'; the trailing comma of an empty rest is
        // valid in YAML.
        return make(fmt::format("{{extends: speck, {}: {{{}}}, {}}}", T::static_type().name(), fields, rest))
            ->template get<T>();
    }
    /// The same, started.
    template <class T>
    static Ref<T> play(const std::string& fields, const std::string& rest = "") {
        // Fails the test if the effect refuses to start, so a test about refusals has to use
        // speck_with and call PlayStart itself.
        const Ref<T> effect = speck_with<T>(fields, rest);
        EXPECT_TRUE(effect->PlayStart());
        return effect;
    }

    /// Frames of a length that floats hold exactly.
    static void run_exactly(float seconds) { step(round_to_int(seconds * 64.f), 1.f / 64.f); }
    static void make_camera() { make("{position: [0, 0, -10], Camera: {}}"); }
    static Material& material_of(Ref<Component> effect) { return effect->object().get<Renderer>()->own_material(); }
    static std::ptrdiff_t shown_children(Ref<Component> effect) {
        return std::ranges::count_if(effect->object().children(), [](Ref<Object> child) { return child->is_active(); });
    }
};

}  // namespace vorn
