#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Emits small quads or cubes, sized by its object's scale. It never draws on the game's random stream.
class ParticleSystem : public Renderer {
    COMPONENT(ParticleSystem, Renderer)

    ENUM(StopAction, none, deactivate, destroy);

    float duration = 1.f;  // seconds of emission in one pass
    bool loop = false;
    bool play_on_enable = true;
    StopAction stop_action = StopAction::none;  // when the last particle has gone
    FIELDS(duration, loop, play_on_enable, stop_action)

    /// These three also act on the systems of its children. `play` leaves a system that is emitting as it is.
    void play();
    /// Ends the emission; live particles run out.
    void stop();
    void clear();
    /// Emitting, or some particle is still alive.
    bool is_playing() const;

    /// For the loop alone.
    static void advance_all(float seconds);

    Bounds local_bounds() const override;
};

}  // namespace engine
