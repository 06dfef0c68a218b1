/*
 * Checks small helper components through exact results: which renderers a look is applied to,
 * where a motion stands at a given moment, and which sounds, digits or log lines come out. Each
 * test builds its objects from text, calls the component as its owner would, advances a fixed
 * number of seconds or frames and compares. The expected numbers depend on that timing, so a
 * changed duration in the text or in a call changes them too.
 */
#include "engine/audio/audio_source.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/effects/combat/impact_scripts.h"
#include "game/effects/debris/casings.h"
#include "game/effects/effect_test.h"
#include "game/effects/labels/damage_effect.h"
#include "game/effects/looks/change_shader.h"
#include "game/effects/looks/change_texture.h"
#include "game/effects/looks/markers.h"
#include "game/effects/motion/eff_moving_cube.h"
#include "game/effects/motion/turns.h"
#include "game/effects/rings/spot_light.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/sound/sound_manager.h"

namespace vorn {
namespace {

// The two children differ in shader as well as in texture, so a test can tell which of the two a
// component uses to choose its renderers.
class Swaps : public EffectTest {
protected:
    /// A model with a textured, see-through wall and a bare, lit speck.
    template <class T>
    static Ref<T> model_with(const std::string& fields) {
        return make<T>(fmt::format(R"(
{}: {{{}}}
children:
  wall: {{MeshRenderer: {{mesh: quad, material: {{shader: Unlit/Transparent, texture: curtain_bricks}}}}}}
  bare: {{extends: speck}})",
                                   T::static_type().name(), fields));
    }
    // Returns a copy, so a look that was read earlier does not follow later swaps.
    static Material look_of(Ref<Component> model, std::string_view part) {
        return *model->object().find_child(part)->get<Renderer>()->shared_material();
    }
};

TEST_F(Swaps, TheSecondShaderSwapTakesBareRenderersToo) {
    // Starts by itself, hence grey is expected before any call of Change().
    const auto swap = model_with<ChangeShader2>("auto_strarting: true, target_shader: Unlit/Grey");
    EXPECT_EQ(look_of(swap, "bare").shader->name, "Unlit/Grey");
    // A second change on top of the first. One Revert() must still bring back Lit and
    // Unlit/Transparent, so the grey shader may not be remembered as the original.
    swap->Change();
    swap->Revert();
    EXPECT_EQ(look_of(swap, "bare").shader->name, "Lit");
    EXPECT_EQ(look_of(swap, "wall").shader->name, "Unlit/Transparent");
}

TEST_F(Swaps, ALookIsTheFirstOfItsIdAndGoesToTexturedRenderers) {
    const auto looks = model_with<ChangeShaderEx>(
        "shader_data: [{id: 1, target_shader: Unlit/Additive, material_color: '#ff0000'}, {id: 1, target_shader: "
        "Lit}]");
    // No look has the id 2: the request is logged, and the next valid one must still work.
    looks->Change(2);
    EXPECT_TRUE(logged("This shader is none! 2"));
    looks->Change(1);
    // Two looks share the id 1. Had the later one won, the wall would show Lit here.
    EXPECT_EQ(look_of(looks, "wall").shader->name, "Unlit/Additive");
    EXPECT_EQ(look_of(looks, "wall").color, colors::red);
    EXPECT_EQ(look_of(looks, "bare").shader->name, "Lit");
}

TEST_F(Swaps, TexturesGoToTheChosenRenderersOnly) {
    // The two flags state for wall and bare whether the beam is expected, so a texture that lands
    // on the wrong renderer fails just like a missing one.
    const auto expect_beam_on = [](Ref<Component> model, bool wall, bool bare) {
        const Asset<Texture> beam = Texture::find("curtain_beam");
        EXPECT_EQ(look_of(model, "wall").texture == beam, wall);
        EXPECT_EQ(look_of(model, "bare").texture == beam, bare);
    };
    const std::string by_name = "auto_strarting: true, src_texture_name: any, dst_texture_name: ";
    expect_beam_on(model_with<ChangeTexture>(by_name + "curtain_beam"), true, false);
    expect_beam_on(model_with<ChangeTexture>(by_name + "lost"), false, false);
    EXPECT_TRUE(logged("Where is 'lost'"));

    // Without a list the renderers are chosen by shader, which picks the bare one. With
    // set_texture_objs the list decides, although the wall's shader is not Lit, and the entry for
    // the model itself, which is given no renderer here, must do no harm.
    const std::string variant = "set_texture: curtain_beam, target_shader_name: Lit";
    expect_beam_on(model_with<TextureChanger>(variant), false, true);
    expect_beam_on(model_with<TextureChanger>(variant + ", set_texture_objs: [wall, .]"), true, false);
}

using SmallMotions = EffectTest;

TEST_F(SmallMotions, AGroundRingWidensWhileItsProjectorSinksAndThenHides) {
    const auto ring = make<GunEffBottom>("{GunEffBottom: {}, children: {lamp: {Projector: {}}}}");
    const Ref<Projector> projector = ring->object().get_in_children<Projector>();
    ring->init();
    // Switched on by hand, so that the inactive state at the end can only come from the ring
    // hiding itself.
    ring->object().set_active(true);
    ring->startJustEnlarge(1.f, true, axis::right, 1.f, 3.f, 2.f, 0.f);
    run_exactly(.5f);
    // The motion is eased: at half time it has covered 0.707 of the way, so the size is 1 + 2 ×
    // 0.707 = 2.414 and the height 2 - 2 × 0.707 = 0.586. A linear one would give 2 and 1.
    EXPECT_NEAR(projector->orthographic_size, 2.414f, 1e-3f);
    EXPECT_TRUE(is_near(projector->object().position(), {1, .586f, 0}));
    run_exactly(.5f);
    EXPECT_FALSE(ring->object().is_active());
}

TEST_F(SmallMotions, ACubeReportsEachArrivalOnceAndMayBeSentOnFromThere) {
    const auto cube = make<EffMovingCube>("{EffMovingCube: {go_cube: [white, red]}, children: {white: {}, red: {}}}");
    cube->setType(EffMovingCube::CUBE_TYPE::RED);
    EXPECT_FALSE(cube->go_cube[0]->is_active());
    EXPECT_TRUE(cube->go_cube[1]->is_active());

    int arrivals = 0;
    // The second trip is ordered from inside the first one's callback, so nothing the cube does
    // after that call may wipe the new target or callback. After 1.25 seconds the first trip is
    // over and a quarter of the second is done: 4 × 0.25 = 1 along x.
    cube->startNow(1.f, {}, axis::up, {cube, [&] { cube->startNow(1.f, {}, {4, 0, 0}, {cube, [&] { ++arrivals; }}); }});
    run_exactly(1.25f);
    EXPECT_TRUE(is_near(cube->object().position(), axis::right));
    run_exactly(2.f);
    // Only the inner callback counts, and the run goes on well past its arrival, so a repeated
    // report would show.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SmallMotions, AnOwnedBlinkFlipsOnceInALongFrameAndEndsHidden) {
    const auto blink = speck_with<BlinkEx>("blink_on_tick: 0.05, blick_off_tick: 0.2");
    // The owner drives this blink: time advances by one frame of the given length, then run() is
    // called by hand.
    const auto shown_after = [&](float seconds) {
        step(1, seconds);
        blink->run();
        return blink->object().is_active();
    };
    blink->PlayStart();
    // 0.3 seconds exceed both ticks together, 0.05 + 0.2, yet only one flip happens and the
    // surplus is dropped. Hidden time then counts from zero: 0.15 is too short, 0.15 + 0.1 passes
    // 0.2.
    EXPECT_FALSE(shown_after(.3f));
    EXPECT_FALSE(shown_after(.15f));
    EXPECT_TRUE(shown_after(.1f));
    blink->DoFinish();
    // Long enough for another flip, so this shows that a finished blink stays hidden.
    EXPECT_FALSE(shown_after(.3f));
}

TEST_F(SmallMotions, ACoinTurnsByTheFrameAndAMoonByTheSecond) {
    const auto coin = speck_with<CoinRot>("min_rot_speed: 5, max_rot_speed: 5");
    const Ref<Object> moon = make(
                                 "{position: [5, 0, 0], children: {moon: {position: [2, 0, 0], "
                                 "RotateAroundInLocal: {speed: 360, center_pos: [1, 0, 0]}}}}")
                                 ->child(0);
    run_exactly(.25f);
    // 80 degrees are 16 turns of 5, whatever time they took. Equal minimum and maximum take the
    // chance out of the speed.
    EXPECT_NEAR(coin->object().forward().z, std::cos(80.f * to_radians), 1e-3f);
    // 360 × 0.25 is a quarter turn. The moon's offset from the centre, (1, 0, 0), becomes (0, 1,
    // 0), which gives (1, 1, 0) locally and (6, 1, 0) with the parent at x = 5.
    EXPECT_TRUE(is_near(moon->position(), {6, 1, 0}));
}

TEST_F(SmallMotions, AHandThatAlreadyPointsThereDoesNotGoRoundAgain) {
    for (int angle = 30; angle < 360; angle += 30) {
        const auto hand = speck_with<RotateAmountEx>(
            fmt::format("life_time: 0.5, used_cur_eular: true, end_eular: [0, 0, {}]", angle),
            fmt::format("rotation: [0, 0, {}]", angle));
        const Vec3 before = hand->object().up();
        hand->PlayStart();
        // Ten frames fall inside the life time of 0.5. At its end a needless full turn would look
        // the same as no turn. Directions are compared because one rotation can have several Euler
        // angles, such as 330 and -30.
        step(10);
        EXPECT_TRUE(is_near(hand->object().up(), before)) << angle;
    }
}

TEST_F(SmallMotions, AGlowClusterWithAGapAndNoTemplateRefuses) {
    // The second entry is null and no particle_template is given that could fill it, so the start
    // has to be refused.
    const auto cluster = speck_with<SpotLightEff>("particles: [a, ~]", "children: {a: {extends: glow}}");
    EXPECT_FALSE(cluster->PlayStart());
    EXPECT_TRUE(logged("[NEED] num : "));
}

using Feedback = EffectTest;

TEST_F(Feedback, AMagazineClinksWhenItLandsAndRemovesItself) {
    // The top of this floor lies at y = 0, so the magazine falls a little under one unit. It must
    // be silent after 0.2 seconds, which shows that the clip does not play from the start.
    make("{position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    const auto magazine = speck_with<MagScript>(
        "despawnTimer: 1, audioSource: .",
        "position: [0, 1, 0], BoxCollider: {size: 0.2}, RigidBody: {}, AudioSource: {clip: impact_metal}");
    run(.2f);
    EXPECT_FALSE(magazine->audioSource->is_playing());
    EXPECT_TRUE(run_until([&] { return magazine->audioSource->is_playing(); }, .6f));
    run(1.f);
    EXPECT_FALSE(magazine);
}

TEST_F(Feedback, ALabelWithoutATextShowsImageDigitsOnItsOwnLayerAtEveryUse) {
    make("{extends: ui_root}");
    step();
    const auto label = make<DamageEffect>(R"(
layer: UI
DamageEffect: {pivot_img_num: digits, img_num_color: '#ffffff', enlarge_tick: 0.1, up_tick: 0.3}
children: {digits: {}})");
    label->init();
    // The same label is used twice, for one digit and then for four. The count must match exactly,
    // so digits from the first use may not linger among the renderers.
    for (const int points : {7, 1250}) {
        label->setAndStart(points, false);
        run(.2f);
        const auto digits = label->pivot_img_num->get_all_in_children<Renderer>();
        EXPECT_EQ(digits.size(), std::to_string(points).size());
        for (const Ref<Renderer> digit : digits) {
            EXPECT_GT(digit->bounds().size.x, 0.f);
            EXPECT_EQ(digit->object().layer(), label->object().layer());
        }
        // Together with the 0.2 seconds above this outlasts both ticks, 0.1 + 0.3, so the label is
        // through before its next use.
        run(.5f);
    }
}

TEST_F(Feedback, MaterialsSoundAsTheyShouldAndScaledExplosionsAreSilent) {
    using enum SoundDef::EFFECT_INDEX;
    using Sounds = std::vector<SoundDef::EFFECT_INDEX>;
    make("{extends: ui_root}");
    const auto manager = make<GunEffectManager>("{extends: effect_manager}");
    const auto take_sounds = [] {
        Sounds heard;
        // The position in effect_data is read as the enum value, so the result comes in enum
        // order, and the expected lists below have to be written in that order too.
        for (int index = 0; index < std::ssize(SoundManager::instance()->effect_data); ++index) {
            auto& effect = SoundManager::instance()->effect_data[index];
            if (std::ranges::any_of(effect.audio_sources, [](Ref<AudioSource> voice) { return voice->is_playing(); }))
                heard.push_back(static_cast<SoundDef::EFFECT_INDEX>(index));
            // Silences what was just noted, so the next call reports only newer sounds.
            effect.Stop();
        }
        return heard;
    };
    const std::pair<ImpactType, Sounds> materials[] = {
        {ImpactType::Wood_Large, {Impact_Wood, Explosion_Wood}},
        {ImpactType::Concrete_Mid, {Impact_Concrete, Explosion_Concrete}},
        {ImpactType::Metal, {Impact_Metal, Explosion_Metal}},
        {ImpactType::Hit_Orange, {Drop_bomb}},
        {ImpactType::Dirt, {}},
    };
    for (const auto& [material, sounds] : materials) {
        // The scaled explosion goes first and on its own. No frame passes between a call and the
        // reading, so sounds have to start within the call itself.
        manager->startExplosiontParticle(material, {}, 2.f);
        EXPECT_EQ(take_sounds(), Sounds());
        manager->startImpactParticle(material, {}, axis::right);
        manager->startExplosiontParticle(material, {});
        EXPECT_EQ(take_sounds(), sounds) << enum_name(material);
    }
}

}  // namespace
}  // namespace vorn
