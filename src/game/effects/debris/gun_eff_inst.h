#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A reusable burst of chunks that fly from a small block, bounce, flatten and vanish together. Lay it out once, then
/// start it as often as needed. Lengths are in the burst's own units; the floor is y = 0 of its parent.
class GunEffInst : public Component {
    COMPONENT(GunEffInst, Component)

    ENUM(ST, NONE, RUN);
    ENUM(TYPE, UNKNOWN = -1, BLOODY_DIR);

    /// The chunks sit on the sides and the top of this block of cells.
    struct Block {
        Vec3i counts;
        Vec3 cell_size;
        Vec3 local_origin;
        Vec3 random_spread;
    };
    struct Flight {
        Vec3 force;  // added to a chunk's direction each second
        float velocity = 1.f;
        float random_rate = 0.f;  // each chunk's speed differs by up to this share
    };

    std::vector<Ref<Object>> bloody_templates;
    FIELDS(bloody_templates)

    void init(int chunk_count, float low_depth);
    ST state() const { return _state; }

    // ---- Layouts ----
    /// Outward and up; `boom_rate` flattens the flight.
    void setBoxPositionForBoom(const Block& block, const Flight& flight, float boom_rate);
    /// Away from the block's centre, with `add_up` added upward.
    void setBoxPosition(const Block& block, const Flight& flight, float add_up);
    /// Like smoke: without a force the chunks slow down and grow by `final_scale`.
    void setBoxPositionForScaleUp(const Block& block, const Flight& flight, Vec3 spread_rate, float final_scale);
    /// A cone from one point, `random_turn` degrees wide to each side.
    void setOriginPosition(Vec3 local_origin, Vec3 direction, Vec3 random_turn, const Flight& flight);
    /// A mushroom cloud: the chunks grow while they rise `rise_height`, then drift and hide after `hide_distance`.
    void setOriginPositionForBombScaleUp(Vec3 local_origin, Vec3 random_direction, const Flight& flight,
                                         float growth_speed, float rise_height, float hide_distance);
    void setStartCoord(Vec3 point) { setStartCoord(point, point); }
    /// Each chunk starts at a random point between the two.
    void setStartCoord(Vec3 low, Vec3 high);

    // ---- Settings ----
    void setScale(float scale) { object().set_local_scale(scale); }
    void setLowDepth(float depth);
    void recalulateLowBottom();
    void setPressDown(bool flatten) { _pressed_down = flatten; }
    /// Chunks stop at their first floor contact.
    void setDropFinish(bool stop) { _just_drop_finished = stop; }
    /// Seconds that the chunks lie still before they vanish.
    void setAfrerTick(float seconds) { _afrer_tick = seconds; }
    void setUseForce(bool use) { _use_force = use; }

    /// What is left out stays as it was.
    void startNow(float seconds, std::optional<float> velocity = {}, std::optional<bool> use_force = {},
                  std::optional<float> bounce = {});
    void offEffect();
    void finishEff();

private:
    struct ETT {
        Ref<Object> go;
        Vec3 start_coord;
        Vec3 n;  // the direction of flight
        Vec3 n_original;
        float random_fly_v_rate = 0.f;
        float moving_dist = 0.f;
        bool stoped = false;
    };

    void on_update() override;
    void begin_layout(Vec3 local_origin, const Flight& flight);
    void lay_out_shell(const Block& block, const Flight& flight, const std::function<Vec3(Vec3 cell)>& direction_of);
    static void place(ETT& chunk, Vec3 start, Vec3 direction, const Flight& flight);
    void end_flight();

    /// One frame of one chunk in each mode; true when the chunk has settled.
    bool move(ETT& chunk, float seconds);
    bool bounce(ETT& chunk, Vec3 step, float seconds) const;
    bool land(ETT& chunk, Vec3 step) const;
    bool swell(ETT& chunk, Vec3 step) const;
    bool billow(ETT& chunk, Vec3 step, float seconds) const;
    /// Moves the chunk, but not below the floor; true when it is on it.
    bool step_to_floor(const ETT& chunk, Vec3 step) const;

    std::vector<ETT> bloodys;
    Ticker _ticker;
    Ticker _after_ticker;
    ST _state = ST::NONE;
    Vec3 _force;
    float _afrer_tick = -1.f;
    float _low_bottom = 0.f;
    float _low_depth = 0.f;
    float _fly_velocity = 0.f;
    float _reflection_f = 1.f;
    float _final_scale = 0.f;
    float _move_distance_limited = -1.f;
    float _limited_local_h = -1.f;
    bool lingering_ = false;
    bool _use_force = false;
    bool _pressed_down = false;
    bool _just_drop_finished = false;
    bool _scale_up_style = false;
};

}  // namespace vorn
