#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"

namespace engine {

/// Drives the real loop, undrawn, over the baked content. Every test runs in a process of its own, starts with an
/// empty scene and empty preferences, and fails if a fault was reported.
class EngineTest : public testing::Test {
protected:
    static constexpr float frame_time = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    /// Puts the object tree that `yaml` describes into the scene. It may extend shipped templates and refer to them.
    static Ref<Object> make(const std::string& yaml);
    /// The same, returning the tree's first T.
    template <class T>
    static Ref<T> make(const std::string& yaml) {
        return make(yaml)->get_in_children<T>(Search::include_inactive);
    }
    /// Adds documents, written as in a file of content/KIND: "templates", "scenes", "clips", "animators", ...
    static void define(const std::string& kind, const std::string& yaml);
    /// Asks for the scene and runs the frame that loads it.
    static void load_scene(const std::string& name);

    static void step(int frames = 1, float seconds = frame_time);
    static void run(float seconds);
    /// False when the time ran out first.
    static bool run_until(const std::function<bool()>& done, float seconds);

    /// Presses and releases a finger, in screen pixels, and runs the frames that show both.
    static void tap(Vec2 position);
    /// The same on an object, as the camera of its layer sees it.
    static void tap(Ref<Object> target);
    static Vec2 screen_position(Ref<Object> target);

    /// Whether a log line so far contains `text`.
    static bool logged(std::string_view text);
};

testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace engine
