#pragma once

#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Fire, smoke or dirt made of a fixed set of scene objects that are shown again and again. It starts by itself.
class FieldEmitter : public Component {
    COMPONENT(FieldEmitter, Component)

    ENUM(ST, NONE, RUN, FINISHING);

    /// One kind of particle. Each particle draws its values once and keeps them.
    struct ETT_INFO {
        Ref<Object> particle_template;
        Vec3 rand_range;  // half the box that it starts in
        float rand_velocity_min = 0.f, rand_velocity_max = 0.f;
        float rand_move_min = 0.f, rand_move_max = 0.f;  // how far it flies
        float rot_speed = 3.f;                           // of smoke and dirt, relative to their speed
        FIELDS(particle_template, rand_range, rand_velocity_min, rand_velocity_max, rand_move_min, rand_move_max,
               rot_speed)

        Vec3 GetRandomRange() const;
        float GetRandVelocity() const { return ShowRng::real(rand_velocity_min, rand_velocity_max); }
        float GetRandMoveDistance() const { return ShowRng::real(rand_move_min, rand_move_max); }
    };

    int fire_max = 15;
    float fire_term = .02f;         // seconds between particles
    float standard_velocity = .5f;  // a particle flies at this times one plus its drawn speed
    std::vector<ETT_INFO> fire_info;
    FIELDS(fire_max, fire_term, standard_velocity, fire_info)

    ST state() const { return _state; }
    virtual void init();
    virtual void startNow();
    void offEffect();
    /// Freezes the particles as they are.
    void finishEff();

protected:
    struct Style {
        Vec3 direction_low = axis::up, direction_high = axis::up;
        std::optional<Ease> size;  // over a particle's life; without one it keeps its own
        bool tumbles_and_fades = false;
    };
    struct ETT {
        Ref<Object> go;
        Ref<Renderer> rend;  // only of one that fades
        Vec3 start_coord;
        Vec3 n;
        float velocity = 0.f;
        float rot_velocity = 0.f;
        float moving_dist = 0.f;
        float move_distance_limited = 0.f;
    };
    struct Swarm {
        Style style;
        std::vector<ETT> particles;
        /// An emission not yet used: it brings back the first particle that is hidden, in whichever frame one is.
        bool next_show = true;

        void launch(ETT& particle) const;
        /// False when no particle was shown.
        bool advance(float seconds, bool emit);
        void fly(ETT& particle, float seconds) const;
        void show_age(const ETT& particle, float age) const;
        void clear();
    };

    explicit FieldEmitter(const Style& style) : swarms_{Swarm{style}} {}
    /// Adds a hidden particle whose `velocity` is still the drawn value.
    ETT& add_particle(Swarm& swarm, const ETT_INFO& kind);
    virtual float speed_of(float add_velocity) const { return standard_velocity * (1.f + add_velocity); }
    virtual void running(float seconds);

    std::vector<Swarm> swarms_;  // the first is that of `fire_info`

private:
    void on_start() override;
    void on_update() override;

    ST _state = ST::NONE;
    Countdown next_emission_;
};

/// Flames that rise, swell and shrink.
class GunCampFire : public FieldEmitter {
    COMPONENT(GunCampFire, FieldEmitter)

    GunCampFire() : FieldEmitter({.size = Ease::hump}) {}
};

/// Puffs that rise, grow and fade.
class GunSmoke : public FieldEmitter {
    COMPONENT(GunSmoke, FieldEmitter)

    GunSmoke() : FieldEmitter({{-.25f, .3f, -.25f}, {.25f, 1.f, .25f}, Ease::forward, true}) {}
};

/// One burst of clods that fly up and fade; then it hides.
class GunDurt : public FieldEmitter {
    COMPONENT(GunDurt, FieldEmitter)

    GunDurt() : FieldEmitter({{-.5f, .1f, -.5f}, {.5f, 1.f, .5f}, std::nullopt, true}) {}

    void startNow() override;

private:
    void running(float seconds) override;
};

/// Spinning heads that fly out in all directions over rising flames. All fly at their drawn speed alone.
class GunFireball : public FieldEmitter {
    COMPONENT(GunFireball, FieldEmitter)

    GunFireball();

    int fire_head_max = 5;  // each starts where a flame does
    float head_rot_speed = 111.f;
    ETT_INFO fire_head;
    FIELDS(fire_head_max, head_rot_speed, fire_head)

    void init() override;

private:
    float speed_of(float add_velocity) const override { return add_velocity; }
};

}  // namespace vorn
