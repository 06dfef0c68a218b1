/*
 * Builds small scenes of bodies and colliders from text and checks how they fall, rest and meet
 * rays. Resting places come out of many simulated steps, so they are compared within tolerances.
 * The ray test runs no steps at all, which shows that a ray reads the colliders' present state.
 */
#include "engine/physics/physics.h"

#include "engine/probe.h"

namespace engine {
namespace {

using Bodies = EngineTest;

// Centred half a unit down and one unit thick, so the surface lies at y = 0.
constexpr const char* ground = "{name: ground, BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}}";

TEST_F(Bodies, ABoxThrownDownTouchesTheGroundAndComesToRest) {
    const auto floor = make(ground)->add<Probe>();
    // Disabled, the probe still receives the contact that is checked below.
    floor->set_enabled(false);
    // The collider reaches from 0 to 0.4 above the object's position, so a box at rest has y = 0.
    const auto box = make<RigidBody>(
        "{name: box, position: [0, 3, 0], RigidBody: {is_kinematic: true}, BoxCollider: {center: [0, 0.2, 0], size: "
        "0.4}}");
    run(.5f);
    EXPECT_EQ(box->object().position().y, 3.f);
    Probe::take_journal();

    box->is_kinematic = false;
    box->add_force({0, -2500, 0});
    step(1, Time::fixed_step);
    // At this speed the box covers the 3 units to the ground in about 0.06 s, which also tests
    // that it does not pass through.
    EXPECT_NEAR(box->velocity.y, -50.2f, .01f);
    run(2.f);
    EXPECT_TRUE(Probe::take_journal().starts_with("ground.contact:box "));
    EXPECT_LT(glm::length(box->velocity), .1f);
    EXPECT_NEAR(box->object().position().y, 0.f, .02f);

    // The body has come to rest, and moving its object has to set it falling again.
    box->object().set_position({5, 1, 0});
    run(1.f);
    EXPECT_TRUE(is_near(box->object().position(), {5, 0, 0}, .1f));
}

TEST_F(Bodies, ARagdollFallsInOnePiece) {
    make(ground);
    const auto hips = make(R"(
position: [0, 1, 0]
rotation: [20, 0, 10]
RigidBody: {}
BoxCollider: {size: 0.15}
children:
  leg: {position: [0, -0.1, 0], RigidBody: {}, Joint: {connected: ..}, BoxCollider: {center: [0, -0.1, 0], size: [0.08, 0.2, 0.08]}})");
    run(3.f);
    EXPECT_NEAR(hips->position().y, .1f, .08f);
    // The joint holds if the leg is still at its starting offset from the hips.
    EXPECT_TRUE(is_near(hips->child(0)->local_position(), {0, -.1f, 0}, .02f));
    destroy(hips);
    run(.1f);
}

TEST_F(Bodies, ARayMeetsOneColliderAsItStandsNow) {
    const auto button = make<BoxCollider>("{scale: [2, 2, 0], BoxCollider: {size: [1, 1, 0]}}");
    const Ray ray{{.9f, 0, -10}, axis::forward};
    EXPECT_NEAR(button->raycast(ray, 100.f).value().distance, 10.f, 1e-3f);
    EXPECT_FALSE(button->raycast(ray, 9.f));
    // Scaled by 2, the button reaches x = 1 and the ray passes at 0.9. After the move it ends at
    // 0.8.
    button->object().translate({-.2f, 0, 0});
    EXPECT_FALSE(button->raycast(ray, 100.f));

    const auto crate = make<BoxCollider>("BoxCollider: {size: 2}");
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(crate->raycast({Vec3(0.f), axis::forward}, 100.f));
    crate->object().set_active(false);
    EXPECT_FALSE(crate->raycast(ray, 100.f));
}

}  // namespace
}  // namespace engine
