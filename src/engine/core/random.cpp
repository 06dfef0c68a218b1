/*
 * Produces random numbers from a 64-bit state that moves by a fixed step and is then mixed, so a
 * seed and the order of draws settle every result. Three separate streams are created on first
 * use, and Rng::seed restarts them all.
 */
#include "engine/core/random.h"

namespace engine {

RandomStream& game_stream() {
    static RandomStream stream;
    return stream;
}

RandomStream& show_stream() {
    static RandomStream stream(2);
    return stream;
}

RandomStream& sound_stream() {
    static RandomStream stream(3);
    return stream;
}

// SplitMix64.
std::uint64_t RandomStream::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomStream::integer(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    // `high` stays out in either order: integer(5, 2) gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomStream::real(float a, float b) {
    constexpr double steps = (1 << 24) - 1;
    // 24 random bits over their largest value, so that 0 and 1 can both come up.
    const double fraction = static_cast<double>(bits() >> 40) / steps;
    return static_cast<float>(a + (static_cast<double>(b) - a) * fraction);
}

Vec3 RandomStream::in_unit_sphere() {
    // Points of the cube outside the sphere are drawn again, so the number of draws taken from the
    // stream varies.
    while (true) {
        const Vec3 point{real(-1.f, 1.f), real(-1.f, 1.f), real(-1.f, 1.f)};
        if (length_squared(point) <= 1.f) return point;
    }
}

Vec3 RandomStream::on_unit_sphere() {
    const Vec3 direction = normalized(in_unit_sphere());
    return direction == Vec3(0.f) ? axis::up : direction;
}

void Rng::seed(std::uint64_t seed) {
    game_stream() = RandomStream(seed);
    // Others than the game's numbers, and apart from each other.
    RandomStream mixer(~seed);
    show_stream() = RandomStream(mixer.bits());
    sound_stream() = RandomStream(mixer.bits());
}

}  // namespace engine
