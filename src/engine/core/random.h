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

private:
    std::uint64_t state_;
};

/// The game's one stream. Whatever is only drawn or heard keeps a RandomStream of its own, so that a run is the same
/// with and without pictures.
struct Rng {
    static void seed(std::uint64_t seed);
    /// In [low, high); `low` when the two are equal.
    static int integer(int low, int high);
    /// Both ends included, given in either order.
    static float real(float a = 0.f, float b = 1.f);
    static Vec3 in_unit_sphere();
    static Vec3 on_unit_sphere();
};

}  // namespace engine
