#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits small quads or models, sized by its object's scale. It never draws on the game's random stream.
class ParticleSystem : public Renderer {
    COMPONENT(ParticleSystem, Renderer)

    ENUM(StopAction, none, deactivate, destroy);
    ENUM(Facing, camera, velocity, flat);

    float duration = 1.f;  // seconds of emission in one pass
    bool loop = false;
    bool play_on_enable = true;
    StopAction stop_action = StopAction::none;  // when the last particle has gone, the children's too

    // A Vec2 below is a range, from which each particle draws its own value.
    float delay = 0.f;  // seconds before the first pass
    int burst = 0;      // particles at the start of each pass
    float rate = 0.f;   // particles a second
    Vec2 lifetime{.5f};
    bool world_space = true;  // false: live particles follow the object

    Vec3 direction = axis::up;  // the local axis that the next three refer to
    Vec2 spread{0.f, 180.f};    // degrees off the axis: 90 is a ring, [0, 90] a dome
    Vec2 radius;                // the start's distance from the axis
    float orbit = 0.f;          // degrees a second about the axis
    Vec2 speed;
    float gravity = 0.f;  // downward acceleration; negative rises
    float drag = 0.f;     // speed falls to a third in 1 / drag seconds
    bool rests_on_ground = false;

    Asset<Mesh> mesh;   // a model; without it a quad
    SpriteName sprite;  // of the quad; without it a soft spot
    Facing facing = Facing::camera;
    float stretch = 3.f;                      // length to width, when it faces along its velocity
    Vec2 size{.1f};                           // a quad's width, or a model's scale
    float end_size = 1.f;                     // as a factor of `size`
    Vec2 spin;                                // degrees a second; a spinning particle starts at any angle
    std::vector<Color> colors;                // one is picked
    Color end_color = engine::colors::white;  // multiplies it toward the end
    float fade = .5f;       // the last share of its life, in which a quad fades and a model shrinks away
    bool additive = false;  // a quad adds light; a model is unlit
    FIELDS(duration, loop, play_on_enable, stop_action, delay, burst, rate, lifetime, world_space, direction, spread,
           radius, orbit, speed, gravity, drag, rests_on_ground, mesh, sprite, facing, stretch, size, end_size, spin,
           colors, end_color, fade, additive)

    /// These three also act on the systems of its children. `play` leaves a system that is emitting as it is.
    void play();
    /// Ends the emission; live particles run out.
    void stop();
    void clear();
    /// Emitting, or some particle is still alive.
    bool is_playing() const;
    int particle_count() const { return static_cast<int>(particles_.size()); }

    /// For the loop alone.
    static void advance_all(float seconds);

    Bounds local_bounds() const override;
    void draw(DrawList& list) const override;

private:
    /// Where an object stood, with the system's axis as its +z.
    struct Frame {
        Vec3 origin;
        Quat rotation;
        float scale = 1.f;
    };
    /// All else follows from the seed and the age, and is worked out only to draw.
    struct Particle {
        Frame birthplace;
        std::uint64_t seed = 0;
        float age = 0.f;
        float lifetime = 0.f;
    };
    struct Pose;

    void on_enable() override;
    void on_disable() override;

    void begin();
    void advance(float seconds);
    void emit_for(float seconds);
    void emit(int count);
    void finish();
    Frame frame() const;
    Pose pose_of(const Particle& particle) const;
    void draw_model(DrawList& list, const Pose& pose) const;
    void draw_quad(DrawList& list, const Pose& pose, Vec4 uv) const;

    std::vector<Particle> particles_;
    RandomStream random_;
    float pass_time_ = 0.f;  // negative during the delay
    float owed_ = 0.f;       // the fraction of a particle that the rate has earned
    bool burst_due_ = false;
    bool emitting_ = false;
    bool listed_ = false;  // among the systems that advance
    bool awaits_end_ = false;
};

}  // namespace engine
