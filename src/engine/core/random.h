#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t bits();
    int integer(int low, int high);
    float real(float a, float b);
    Vec3 in_unit_sphere();
    Vec3 on_unit_sphere();

private:
    std::uint64_t state_;
};

RandomStream& game_stream();
RandomStream& show_stream();
RandomStream& sound_stream();

/// The draws of one shared stream.
template <RandomStream& (*stream)()>
struct Draws {
    /// In [low, high); `low` when the two are equal.
    static int integer(int low, int high) { return stream().integer(low, high); }
    /// Both ends included, given in either order.
    static float real(float a = 0.f, float b = 1.f) { return stream().real(a, b); }
    static Vec3 in_unit_sphere() { return stream().in_unit_sphere(); }
    static Vec3 on_unit_sphere() { return stream().on_unit_sphere(); }
};

/// The game's one stream: whatever can change a hit, a spawn, a drop or a reward draws from it, and nothing else does,
/// so that a run is the same with and without pictures, music or sounds.
struct Rng : Draws<game_stream> {
    /// Seeds the show and the sound streams too, so that one seed gives one run, down to the sparks.
    static void seed(std::uint64_t seed);
};

/// What is only seen: effects, shakes, the looks of a hit, the curtain's tips.
struct ShowRng : Draws<show_stream> {};

/// What is only heard: the music's tracks and gaps, the choice and the volume of a sound. Apart from what is seen, so
/// that muting the music leaves even the sparks as they were.
struct SoundRng : Draws<sound_stream> {};

}  // namespace engine
