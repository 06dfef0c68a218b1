#pragma once

#include "engine/scene/fields.h"

namespace engine {

/// Key frames for bones, which are found by name below the animator's object. An entry of content/clips.
struct AnimationClip {
    /// Each key is [seconds, x, y, z], in rising time, and is relative to the bone's rest pose.
    struct Track {
        std::vector<Vec4> position;  // added
        std::vector<Vec4> rotation;  // Euler degrees, applied after the rest rotation in the bone's own axes
        std::vector<Vec4> scale;     // multiplied
        FIELDS(position, rotation, scale)
    };
    struct Event {
        float time = 0.f;  // seconds; list events in rising time
        std::string name;
        int value = 0;
        FIELDS(time, name, value)
    };

    std::string name;
    float length = 1.f;  // seconds
    bool loop = false;
    bool smooth = true;  // ease between keys; false is linear
    std::map<std::string, Track> bones;
    std::vector<Event> events;
    FIELDS(length, loop, smooth, bones, events)

    static Asset<AnimationClip> find(std::string_view name);

    /// `rest` for no keys. A looping clip runs from its last key back to its first.
    Vec3 sample(const std::vector<Vec4>& keys, float time, Vec3 rest) const;
};

}  // namespace engine
