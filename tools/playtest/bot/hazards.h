#pragma once

#include "game/prelude.h"

namespace vorn {
class SkewerAni;
class VornRunner;
}  // namespace vorn

namespace playtest {

using namespace vorn;

/// The floor that is about to hurt: the lanes of shots and charges, warning rings, lit bombs and spikes that are due.
class Hazards {
public:
    void survey(const VornRunner& runner);
    /// 0 on safe floor, and up to 1 for each hazard whose middle is there.
    float danger_at(Vec3 place) const;
    bool is_any_near(Vec3 place, float reach) const;

private:
    /// All within `radius` of the line between two points.
    struct Zone {
        Vec3 from, to;
        float radius;

        float distance_to(Vec3 place) const;
    };
    struct Spikes {
        Ref<SkewerAni> skewer;
        double last_rise;
    };

    void add_circle(const Object& centre, float radius);
    void add_lane(const Object& source, float length, float radius);
    void add_shots();
    void add_enemies(const VornRunner& runner);
    void add_spikes();
    /// Spikes are timed by watching them, as a player does.
    bool is_due(Ref<SkewerAni> skewer, float round_seconds);

    std::vector<Zone> zones_;
    std::vector<Spikes> spikes_;
};

}  // namespace playtest
