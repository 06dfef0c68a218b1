/*
 * Makes a run repeatable and moves it on frame by frame. SetUp fixes the random seed, the clock
 * and the language, and starts gathering the log that logged and TearDown read. Waiting helpers
 * all come down to step, which advances the loop by a given time whatever the real clock says.
 */
#include "support/engine_test.h"

#include "bake/objects/expander.h"
#include "engine/input/input.h"
#include "engine/input/pointing.h"
#include "engine/loop.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr double noon_on_a_wednesday_ms = 1'750'248'000'000.;

// Never emptied, so a search also finds lines from much earlier in the same process.
std::string log_lines;

}  // namespace

void EngineTest::SetUp() {
    Rng::seed(1);
    WallClock::simulate(noon_on_a_wednesday_ms);
    Device::set_language(Device::Language::english);
    Log::listen([](Log::Level, std::string_view line) { (log_lines += line) += '\n'; });
}

void EngineTest::TearDown() {
    // Shutting down first lets faults raised during the teardown of the scene count against the
    // test too.
    shut_down();
    for (const std::string& fault : Log::faults()) ADD_FAILURE() << "fault: " << fault;
    constexpr std::size_t tail = 1500;
    // Taking the larger size before subtracting keeps the unsigned result from wrapping: 2000
    // characters print from 500, and 400 print from 0.
    if (HasFailure()) fmt::print("The log ended:\n{}", log_lines.substr(std::max(log_lines.size(), tail) - tail));
}

Ref<Object> EngineTest::make(const std::string& yaml) {
    return World::get().spawn(bake::expand_object(bake::parse_yaml(yaml, "test")), "made");
}

void EngineTest::define(const std::string& kind, const std::string& yaml) {
    bake::define_documents(kind, bake::parse_yaml(yaml, "test"));
}

void EngineTest::load_scene(const std::string& name) {
    Scene::load(name);
    step();
}

void EngineTest::step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) step_frame(seconds);
}

void EngineTest::run(float seconds) { step(round_to_int(seconds / frame_time)); }

bool EngineTest::run_until(const std::function<bool()>& done, float seconds) {
    // The condition is asked before each frame, so no frame runs if it already holds. It is asked
    // again on return, so it should have no side effects.
    for (int frames = round_to_int(seconds / frame_time); frames > 0 && !done(); --frames) step();
    return done();
}

void EngineTest::tap(Vec2 position) {
    Input::finger_down(0, position);
    Input::finger_up(0);
    step(2);
}

void EngineTest::tap(Ref<Object> target) { tap(screen_position(target)); }

Vec2 EngineTest::screen_position(Ref<Object> target) {
    const Ref<Collider> collider = target->get<Collider>();
    // A collider may sit away from its object's origin, and a touch has to land on the collider.
    return camera_showing(*target)->world_to_screen(collider ? collider->bounds().center : target->position());
}

bool EngineTest::logged(std::string_view text) { return log_lines.find(text) != std::string::npos; }

testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance) {
    // A NaN coordinate makes this comparison false, so it is reported as a failure.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

}  // namespace engine
