#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {

/// The sound output. Until it is opened, and when there is no device, the game runs silent.
class Audio {
public:
    enum class Output { speakers, loopback };
    static constexpr int sample_rate = 22050;  // of the baked clips and of the loopback mix

    /// False when there is no such device.
    static bool open(Output output);
    static void close();
    /// The next samples of the loopback mix, in mono.
    static std::vector<std::int16_t> listen(int sample_count);

    /// For the loop alone.
    static void advance(float seconds);
};

}  // namespace engine
