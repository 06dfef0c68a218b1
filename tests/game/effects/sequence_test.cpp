/*
 * Builds sequence, label and look effects from short text descriptions, advances simulated time
 * and compares the patterns, positions, states and materials that result. Each test starts its
 * component through that component's own commands, such as PlayStart, Command_Open, or justSet
 * followed by justStart, and reads it back between frames. run_exactly is used where an
 * expectation depends on the exact frame. Sequences, Labels and Looks are aliases of one fixture
 * and merely group the test names.
 */
#include "game/effects/effect_test.h"
#include "game/effects/emitters/streams.h"
#include "game/effects/labels/damage.h"
#include "game/effects/labels/damage_effect.h"
#include "game/effects/labels/damage_effect_ex.h"
#include "game/effects/labels/punch_effect.h"
#include "game/effects/looks/change_shader.h"
#include "game/effects/looks/facing.h"
#include "game/effects/looks/markers.h"
#include "game/effects/sequences/counters.h"
#include "game/effects/sequences/reel.h"
#include "game/effects/sequences/wipes.h"
#include "game/effects/tweens/scaling.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/effects/tweens/vibration.h"
#include "game/ui/numbers/image_font.h"

namespace vorn {
namespace {

using Sequences = EffectTest;

std::string shown_pattern(const std::vector<Ref<Object>>& elements) {
    std::string pattern;
    for (const Ref<Object> element : elements) pattern += element->is_active() ? '#' : '.';
    return pattern;
}

TEST_F(Sequences, ShowTheirElementsInOrder) {
    // Each group is one look at the children a and b, taken every 0.25 s from the start. SF_Typing
    // shows nothing at 0 s, a at 0.25 s, both from 0.5 to 1 s, b alone at 1.25 s and nothing at
    // 1.5 s; by 1.75 s it has stopped playing.
    const std::pair<const char*, const char*> courses[] = {
        {"Counter: {life_time: 0.25, goElements: [a, b]}", "#. ## "},
        {"CounterEx: {life_time: 0.25, ready_time: 0.5, goElements: [a, b]}", ".. .. #. .# "},
        {"typing_control: {life_time: 0.5, goElements: [a, b]}", ".. #. "},
        {"SF_Typing: {life_time: 0.5, keeping_time: 0.25, goElements: [a, b]}", ".. #. ## ## ## .# .. "},
    };
    for (const auto& [component, expected] : courses) {
        const auto effect = make<BaseEffect>(fmt::format(
            "{{{}, children: {{a: {{extends: popping_speck}}, b: {{extends: popping_speck}}}}}}", component));
        std::string course;
        // The look comes before the advance, so the starting moment is recorded and the moment at
        // which playing has ended is not. Counter, at 0.25 s an element, therefore gives two
        // groups.
        for (effect->PlayStart(); effect->is_playing(); run_exactly(.25f)) {
            course += shown_pattern(effect->object().children()) + " ";
        }
        EXPECT_EQ(course, expected) << component;
    }
}

TEST_F(Sequences, ACounterKeepsTheFadesThatItIsGiven) {
    const auto counter = make<Counter>(R"(
Counter: {life_time: 0.25, goElements: [a], tab: [glow]}
children: {a: {extends: popping_speck}, glow: {extends: popping_speck}})");
    counter->PlayStart();
    step();
    const Ref<Object> glow = counter->object().find_child("glow");
    EXPECT_TRUE(glow->get<TintedAlphaBlend>()->is_playing());
    EXPECT_FALSE(counter->goElements[0]->get<TintedAlphaBlend>()->is_playing());
    EXPECT_TRUE(counter->goElements[0]->get<VibrationEx>()->is_playing());
}

TEST_F(Sequences, AReelStopsOnTheChosenKindAtAnySpeed) {
    for (const float speed : {5.f, 100.f}) {
        // Kind 1 occurs once in idx_elements, at index 3, so child 3 is the single right answer at
        // either speed. Kind 2 is disabled, which is why starting towards it is refused below.
        const auto reel = play<Reel>(fmt::format(
            "life_time: 1, life_factor: [1, 1, 1], limit_delta: 1.5, start_pos: [0, 3, 0], speed: {}, show_item: 1, "
            "idx_elements: [0, 0, 2, 1, 0, 0, 0], preb_elements: [{{symbol_template: '@speck'}}, "
            "{{symbol_template: '@pellet'}}, {{symbol_template: '@speck', enable: false}}]",
            speed));
        for (int frame = 0; frame < 300 && reel->is_playing(); ++frame) {
            step();
            // Checked on every frame, because a fast strip could leave the window for a moment and
            // still stop in the right place.
            ASSERT_GE(shown_children(reel), 3) << "the strip left the window";
        }
        EXPECT_EQ(reel->GetResultObject(), reel->object().child(3));
        EXPECT_TRUE(is_near(reel->GetResultObject()->local_position(), {0, 3, 0}));
        reel->show_item = 2;
        EXPECT_FALSE(reel->PlayStart());
    }
}

TEST_F(Sequences, AWindowCarriesItsFramesOnItsEdges) {
    const auto window = make<FoldingWindow>(R"(
FoldingWindow: {bg: back, frame0: top, frame1: bottom, dir: UpDown, life_time: 0.25}
children: {back: {extends: swelling_speck}, top: {position: [0, 0.1, 0]}, bottom: {}})");
    EXPECT_FALSE(window->Command_Close());
    EXPECT_TRUE(window->Command_Open());
    EXPECT_FALSE(window->Command_Open());
    run(.5f);
    EXPECT_EQ(window->sub_state(), Wipe::SubState::Unfolded);
    // The open edges lie at 0.5 and -0.5. The top frame keeps the 0.1 it was placed at as an
    // offset, 0.5 + 0.1 = 0.6; the bottom one has no offset.
    EXPECT_TRUE(is_near(window->frame0->local_position(), {0, .6f, 0}));
    EXPECT_TRUE(is_near(window->frame1->local_position(), {0, -.5f, 0}));

    // Asked again when open, it does not open twice but shows a frame hidden since.
    window->frame1->set_active(false);
    step();
    EXPECT_FALSE(window->Command_Open());
    EXPECT_TRUE(window->frame1->is_active_self());

    // A frame hidden on the way shows again once the window rests, open or shut.
    EXPECT_TRUE(window->Command_Close());
    window->frame0->set_active(false);
    run(.5f);
    EXPECT_EQ(window->sub_state(), Wipe::SubState::Folded);
    EXPECT_TRUE(window->frame0->is_active_self());
    EXPECT_TRUE(window->Command_Open());
    // Only 0.1 s of the 0.25 s opening has passed, so the frame is hidden while the window still
    // moves.
    run(.1f);
    window->frame1->set_active(false);
    run(.4f);
    EXPECT_EQ(window->sub_state(), Wipe::SubState::Unfolded);
    EXPECT_TRUE(window->frame1->is_active_self());
}

TEST_F(Sequences, RazorWipesRunTheirLinesAndClose) {
    const std::string fields = "dir: LeftRight, line0: a, line1: b, ";
    const std::string rest =
        "Scaling: {life_time: 0.25, end_scale: 1}, "
        "children: {a: {LineExEff: {preb_particle: '@speck'}}, b: {LineExEff: {preb_particle: '@speck'}}}";
    // One wipe is opened by command and folds again by itself after its life_time. The other opens
    // through auto_strarting, has no life_time given and stays until Command_Close.
    const auto timed = speck_with<RazorGenerator>(fields + "life_time: 0.5", rest);
    const auto finishing = speck_with<RazorGeneratorEx>(fields + "auto_strarting: true, finish_type: Destroyed", rest);
    timed->Command_Open();
    run(.5f);
    EXPECT_TRUE(is_near(timed->line0->a_pos, {-.5f, 0, 0}));
    EXPECT_TRUE(is_near(finishing->line1->a_pos, {.5f, 0, 0}));
    EXPECT_TRUE(finishing->Command_Close());
    run(1.f);
    EXPECT_EQ(timed->sub_state(), Wipe::SubState::Folded);
    EXPECT_FALSE(finishing);
}

using Labels = EffectTest;

TEST_F(Labels, ADamagePopWithoutAWobbleFadesAndLoopsWithFreshGlyphs) {
    define("templates", "glyph: {extends: speck, NormalPlane: {}}");
    const auto pop =
        play<Damage>("loop: true, count_vib: 0, num: 7, num_scale: 1, num_image_font: number, fadeout_time: 0.3",
                     "children: {number: {ImageFont: {infos: [{character: '7', glyph_template: '@glyph'}]}}}");
    // FadeOut has to be seen first: waiting for Hold straight away could be satisfied by the first
    // pass, before any loop.
    ASSERT_TRUE(run_until([&] { return pop->sub_state() == Damage::SubState::FadeOut; }, 1.f));
    ASSERT_TRUE(run_until([&] { return pop->sub_state() == Damage::SubState::Hold; }, 1.f));
    const auto glyph = pop->num_image_font->object().get_in_children<Renderer>();
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->shared_material()->color.a, 1.f);
}

TEST_F(Labels, ADamagePopFadesOnFromTheTimeItsGrowthRanOver) {
    const auto pop = play<Damage>("life_time: 3, count_vib: 0, scaling_time: 0.05, fadeout_time: 1");
    EXPECT_EQ(pop->life_time, 0.f);
    // In frames of 1/64 s the growth ends in the fourth, 0.0125 s over; the fifth holds and the sixth fades on.
    run_exactly(4.f / 64.f);
    EXPECT_EQ(pop->sub_state(), Damage::SubState::Hold);
    run_exactly(1.f / 64.f + .5f);
    // The 0.0125 s left over from the growth counts towards the fade: 0.5125 s of 1 s gives
    // cos(0.5125 * pi / 2) = 0.693. Losing it would give 0.707, far outside the tolerance.
    EXPECT_NEAR(pop->cur_material_color().a, std::cos((.0125f + .5f) * pi / 2.f), 1e-4f);
}

TEST_F(Labels, ACriticalNumberIsTwiceTheSizeThenRisesAndHides) {
    const auto label = make<DamageEffect>("{extends: label_damage}");
    label->init();
    label->setAndStart(1250, true);
    EXPECT_EQ(label->act(), DamageEffect::ACT::ENLARGE);
    // The extra 0.1 s puts the label clearly inside UP, and also lets the later run of up_tick end
    // past the rise.
    run(label->enlarge_tick + label->vib_tick + .1f);
    EXPECT_EQ(label->act(), DamageEffect::ACT::UP);
    EXPECT_EQ(to_int(DamageEffect::ACT::UP), 3);
    EXPECT_EQ(label->text_line->text, "1250");
    EXPECT_EQ(label->object().local_scale(), Vec3(2, 2, 1));
    EXPECT_GT(label->object().position().y, 0.f);
    run(label->up_tick);
    EXPECT_FALSE(label->object().is_active());
}

TEST_F(Labels, AMessageTakenOverInMidPopIsFittedAsAFreshOneAndReportsOnce) {
    make("{extends: ui_root}");
    const auto message = make<DamageEffectEx>("{extends: label_got}");
    message->init();
    int first_closed = 0, second_closed = 0;
    message->justSet("icon_heart", .01f, "Health +20", 1);
    // Measured before the pop starts, as the yardstick for the take-over below. The margin around
    // the title is 0.8 with an icon and 0.4 without.
    const float width = message->GetMaxX() - message->GetMinX();
    EXPECT_NEAR(width, message->title_text->bounds().size.x + .8f, 1e-3f);
    message->justStart({message, [&](Ref<DamageEffectEx>) { ++first_closed; }});

    step();
    // Set again one step into the pop, the message must come out equally wide, so the fitting may
    // not depend on how far the running pop has got.
    message->justSet("icon_heart", .01f, "Health +20", 1);
    EXPECT_NEAR(message->GetMaxX() - message->GetMinX(), width, 1e-3f);
    message->justStart({message, [&](Ref<DamageEffectEx>) { ++second_closed; }});
    run(4.f);
    EXPECT_EQ(first_closed, 0);
    EXPECT_EQ(second_closed, 1);

    // Without a sprite there is no icon to make room for.
    message->justSet("", .01f, "Health +20", 1);
    EXPECT_NEAR(message->GetMaxX() - message->GetMinX(), message->title_text->bounds().size.x + .4f, 1e-3f);
}

TEST_F(Labels, APunchWaitsAndThenPops) {
    const auto punch = speck_with<PunchEffect>("target_scale: 2");
    punch->init();
    punch->startNow();
    run_exactly(1.f);
    EXPECT_EQ(punch->object().local_scale(), Vec3());
    run_exactly(1.f);
    EXPECT_TRUE(punch->is_finished());
    EXPECT_EQ(punch->object().local_scale(), Vec3(2.f));
}

using Looks = EffectTest;

TEST_F(Looks, AShaderSwapGreysSpritesAndRevertsToTheFirstLook) {
    const auto swap = make<ChangeShader>("{SpriteRenderer: {sprite: glow}, ChangeShader: {target_shader: Unlit/Grey}}");
    swap->Change(false);
    // The second change finds the grey shader already in place and must not remember it as the
    // look to go back to.
    swap->Change(false);
    EXPECT_EQ(material_of(swap).shader->name, "Unlit/Grey");
    swap->Revert();
    EXPECT_EQ(material_of(swap).shader->name, "Unlit/Transparent");
}

TEST_F(Looks, FacingComponentsTurnToTheCameraOrTheirTarget) {
    make("{position: [0, 4, -3], rotation: [90, 0, 0], Camera: {}}");
    // The camera stands at (0, 4, -3) looking down, the objects at the origin. Billboard faces the
    // camera's place, (0, 4, -3) / 5 = (0, 0.8, -0.6), while LookAtCameraYonly drops the height
    // and is left with back. PointTo3D ignores the target's height of 9 too; it turns to a target
    // 2 away but keeps its forward heading for one only 0.5 away.
    const std::pair<const char*, Vec3> headings[] = {
        {"Billboard: {}", {0, .8f, -.6f}},
        {"BillboardDir: {reverseFace: true}", axis::down},
        {"LookAtCameraYonly: {}", axis::back},
        {"PointTo3D: {target_world_pos: [2, 9, 0]}", axis::right},
        {"PointTo3D: {target_world_pos: [0.5, 9, 0]}", axis::forward},
    };
    for (const auto& [component, heading] : headings) {
        const Ref<Object> object = make(fmt::format("{{{}}}", component));
        step();
        EXPECT_TRUE(is_near(object->forward(), heading)) << component;
    }
}

TEST_F(Looks, ArrowPiecesMarchIntoEachOthersPlaces) {
    const auto strip = speck_with<ArrowAni>("pivot_arrows: [a, b, c], term_time: 0.5",
                                            "children: {a: {}, b: {position: [1, 0, 0]}, c: {position: [2, 0, 0]}}");
    run(.75f);
    // After 0.75 s one term of 0.5 s is complete: a has moved to b's place at 1, and c has gone
    // round to a's place at 0.
    EXPECT_EQ(strip->pivot_arrows[0]->position().x, 1.f);
    EXPECT_EQ(strip->pivot_arrows[2]->position().x, 0.f);
}

}  // namespace
}  // namespace vorn
