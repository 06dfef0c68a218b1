// What the game can ask of cameras, renderers and particles while nothing is drawn.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Cameras = EngineTest;
using Renderers = EngineTest;
using Texts = EngineTest;
using Particles = EngineTest;

// Covers a perspective view, an orthographic one and one that fills only part of the screen.
TEST_F(Cameras, PointsComeBackFromTheScreen) {
    for (const char* fields : {"{}", "{orthographic: true}", "{viewport: [0.5, 0.25, 0.5, 0.5]}"}) {
        SCOPED_TRACE(fields);
        const auto camera =
            make<Camera>(fmt::format("{{position: [2, 3, -2], rotation: [44, -46, -3], Camera: {}}}", fields));
        const Rect rect = camera->pixel_rect();
        // The written direction has length 1 and is where the rotation points. `ahead` therefore
        // lies 4 units along the view's axis and must appear in the middle of the camera's
        // rectangle at depth 4.
        const Vec3 ahead = camera->object().position() + Vec3(-.517f, -.695f, .5f) * 4.f, aside(.4f, 0.f, .7f);
        EXPECT_TRUE(
            is_near(camera->world_to_screen(ahead), {rect.x + rect.width / 2.f, rect.y + rect.height / 2.f, 4.f}, 1.f));
        EXPECT_GT(camera->world_to_viewport(ahead + axis::up).y, .5f);
        EXPECT_GT(camera->world_to_viewport(ahead + camera->object().right()).x, .5f);

        // Multiplied from the left, the shift moves the finished image: 0.3 on a scale from -1 to
        // 1 is 0.15 of the width, so the middle goes from 0.5 to 0.65. The way back must use the
        // replaced matrix too.
        camera->set_projection_matrix(glm::translate(Mat4(1.f), Vec3(.3f, -.2f, 0.f)) * camera->projection_matrix());
        EXPECT_NEAR(camera->world_to_viewport(ahead).x, .65f, .01f);
        EXPECT_TRUE(is_near(camera->screen_to_world(camera->world_to_screen(aside)), aside));
        const Ray ray = camera->screen_ray(camera->world_to_screen(aside));
        EXPECT_TRUE(is_near(ray.point_at(glm::distance(ray.origin, aside)), aside));
    }
}

TEST_F(Cameras, ANarrowWindowSeesAsFarAsideAsTheLeastAngleAcrossAndAWideOneAsBefore) {
    const auto camera = make<Camera>("{Camera: {field_of_view: 38, min_horizontal_field_of_view: 49}}");
    // 24 degrees is just inside half of the 49 across, so this point must be in view in every
    // window. 19.3 degrees is just outside half of the upright 38, so the other comes into view
    // only when the camera widens its upright angle.
    const Vec3 at_least_aside(std::tan(24.f * to_radians), 0.f, 1.f),
        just_above(0.f, std::tan(19.3f * to_radians), 1.f);
    // At 1024x768, 38 degrees upright already give about 49.3 across, so nothing changes. The two
    // upright windows would see less than 49 and need the wider angle.
    for (const auto& [width, height] : {std::pair{1480, 720}, {1024, 768}, {720, 1480}, {400, 1200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::set_size(width, height);
        EXPECT_LT(camera->world_to_viewport(at_least_aside).x, 1.f);
        const bool wide = width > height;
        EXPECT_EQ(camera->world_to_viewport(just_above).y < 1.f, !wide);
        EXPECT_TRUE(is_near(camera->screen_to_world(camera->world_to_screen(at_least_aside)), at_least_aside));
    }
}

TEST_F(Renderers, AreVisibleOnlyInTheViewAndLayersOfARunningCamera) {
    const auto camera = make<Camera>("{position: [0, 0, -5], Camera: {}}");
    const auto cube = make<Renderer>("MeshRenderer: {mesh: cube}");
    EXPECT_TRUE(cube->is_visible());
    // One place is far to the side and the other is behind the camera, which stands at z = -5.
    for (const Vec3& away : {Vec3(9.f, 0.f, 0.f), Vec3(0.f, 0.f, -9.f)}) {
        cube->object().set_position(away);
        EXPECT_FALSE(cube->is_visible());
    }
    cube->object().set_position({});
    camera->layers = LayerMask::of(1);
    EXPECT_FALSE(cube->is_visible());
    // Visibility returns as soon as the layers match again, with no frame drawn in between.
    cube->object().set_layer(1);
    EXPECT_TRUE(cube->is_visible());
    camera->set_enabled(false);
    EXPECT_FALSE(cube->is_visible());
}

TEST_F(Renderers, AnOwnMaterialTouchesNoOtherRenderer) {
    const auto first = make<Renderer>("MeshRenderer: {mesh: cube, material: {color: '#ff0000'}}");
    const auto sharing = instantiate(first);
    // Asking for the own material separates this renderer from the one that shares its red.
    first->own_material().color = colors::blue;
    const auto later_copy = instantiate(first);
    // The copy made while the first was blue must not follow it to green, so an own material is
    // not shared with copies.
    first->own_material().color = colors::green;

    EXPECT_EQ(sharing->shared_material()->color, colors::red);
    EXPECT_EQ(later_copy->shared_material()->color, colors::blue);
    // Setting a shared material takes the place of the renderer's own one.
    first->set_shared_material(sharing->shared_material());
    EXPECT_EQ(first->shared_material()->color, colors::red);
}

TEST_F(Texts, BoundsFollowAtOnceUnderAnInactiveParent) {
    const auto label =
        make<TextMesh>("{active: false, children: {label: {TextMesh: {text: ab, size: 1, alignment: left}}}}");
    const Bounds before = label->bounds();
    EXPECT_NEAR(before.min().x, 0.f, 1e-5f);
    label->text = "abab\nb";
    label->object().set_local_scale(2.f);
    EXPECT_TRUE(is_near(label->bounds().size, {4.f * before.size.x, 4.4f, 0.f}, .1f));
    // An inactive parent leaves the bounds measurable, but the label's own inactive state empties
    // them.
    label->object().set_active(false);
    EXPECT_EQ(label->bounds().size, Vec3());
}

TEST_F(Texts, WrapShrinkAndSurviveBadBytes) {
    const auto label = make<TextMesh>("TextMesh: {size: 1}");
    const auto size_of = [&](const char* text) {
        label->text = text;
        return label->bounds().size;
    };
    EXPECT_EQ(size_of(""), Vec3());
    EXPECT_NEAR(size_of("한글").x, 1.7f, .2f);
    // The stray byte and the cut-off sequence after it each become one question mark.
    EXPECT_EQ(size_of("a\xff\xea\xb0"), size_of("a??"));

    const Vec3 two_lines = size_of("one two\nthree");
    // Slightly wider than the wider of the two lines, so the text below has to break before its
    // last word and nowhere else.
    label->wrap_width = two_lines.x + .1f;
    EXPECT_EQ(size_of("one two three"), two_lines);
    // A single word longer than the line offers no space to break at, but must still keep within
    // the width.
    EXPECT_LE(size_of("incomprehensibilities").x, label->wrap_width);
    label->fit_width = 1.f;
    EXPECT_NEAR(size_of("one two").x, 1.f, 1e-4f);
}

TEST_F(Particles, StopActionWaitsForTheLastParticleOfTheFamily) {
    // The system's own particles are gone after about 0.3 s. The smoke is emitted until 0.5 s and
    // its last particle lives until about 1 s, so the object is still active after 0.8 s and
    // inactive after 1.1 s.
    const auto system = make<ParticleSystem>(R"(
        ParticleSystem: {duration: 0.1, burst: 5, lifetime: 0.2, stop_action: deactivate}
        children: {smoke: {ParticleSystem: {duration: 0.5, rate: 20, lifetime: 0.5}}})");
    // The second round shows that an object deactivated by its stop action can be used again from
    // the start.
    for (int use = 0; use < 2; ++use) {
        system->object().set_active(true);
        step(2);
        EXPECT_EQ(system->particle_count(), 5);
        run(.8f);
        EXPECT_TRUE(system->object().is_active());
        run(.3f);
        EXPECT_FALSE(system->object().is_active());
    }
}

TEST_F(Particles, LoopUntilStoppedWithoutTouchingTheGamesDice) {
    Rng::seed(4);
    const float expected = Rng::real();
    Rng::seed(4);
    const auto system =
        make<ParticleSystem>("ParticleSystem: {loop: true, duration: 0.2, rate: 30, lifetime: [0.9, 1.1]}");
    run(3.f);
    // At 30 particles a second, each living about a second, some 30 are alive at once.
    EXPECT_NEAR(system->particle_count(), 30, 4);
    system->stop();
    // Stopping only ends the emission. The system counts as playing until its last particle dies,
    // at most 1.1 s later.
    EXPECT_TRUE(system->is_playing());
    run(1.2f);
    EXPECT_FALSE(system->is_playing());
    // After the same seed, the first game draw is unchanged, so the particles took none of the
    // game's numbers.
    EXPECT_EQ(Rng::real(), expected);
}

}  // namespace
}  // namespace engine
