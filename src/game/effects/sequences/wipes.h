#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

class LineExEff;
class Scaling;

/// A background that opens from a line along one axis, with something riding each of its two moving edges. The
/// background's mesh must straddle its origin.
class Wipe : public Component {
    COMPONENT(Wipe, Component)

    ENUM(Direction, None, UpDown, LeftRight);
    ENUM(SubState, None = -1, Folding, Folded, Unfolding, Unfolded);

    Ref<Scaling> bg;
    Direction dir = Direction::None;
    FIELDS(bg, dir)

    SubState sub_state() const { return _sub_state; }
    /// False when it is already there or on its way.
    bool Command_Open();
    bool Command_Close() { return is_open() && start_move(SubState::Folding); }

protected:
    using EdgePoints = std::array<Vec3, 2>;  // the upper or left one first

    /// Each time it is asked to open, whether or not it is already open.
    virtual void on_open_asked() {}
    /// Before the background's tween starts.
    virtual void on_move_started() = 0;
    virtual void place_riders(const EdgePoints& points) = 0;
    /// Each frame while it is open or shut, as long as the component is enabled.
    virtual void rest() { set_enabled(false); }

    std::optional<Bounds> background_bounds() const;
    /// The same, but a mesh that does not contain its origin is logged and counts as none.
    std::optional<Bounds> centred_background_bounds() const;
    void set_edges(const Bounds& background, Ref<Object> first_rider, Ref<Object> second_rider);
    /// Makes the background's tween run once from `folded_scale` to full size, and folds it.
    void fold_background(Vec3 folded_scale);
    void follow_edges();

private:
    void on_update() override;
    bool is_open() const { return _sub_state == SubState::Unfolding || _sub_state == SubState::Unfolded; }
    bool start_move(SubState move);

    SubState _sub_state = SubState::None;
    EdgePoints folded_points_;
    EdgePoints reach_;  // of the edges at full size
};

/// A window that unfolds between two frame lines.
class FoldingWindow : public Wipe {
    COMPONENT(FoldingWindow, Wipe)

    Ref<Object> frame0;  // both optional
    Ref<Object> frame1;
    float life_time = 1.f;  // of the unfolding
    FIELDS(frame0, frame1, life_time)

    using Wipe::Command_Open;
    bool Command_Open(Color bg_color);

private:
    void on_create() override;
    /// Shows both frames, also on a window that is already open.
    void on_open_asked() override;
    void on_move_started() override;
    void place_riders(const EdgePoints& points) override;
    /// At rest both frames show, whoever hid them on the way.
    void rest() override;
    void show_frames();
};

/// A wipe with two streams of particles that run between its edges.
class RazorWipe : public Wipe {
    COMPONENT(RazorWipe, Wipe)

    Ref<LineExEff> line0;  // optional, but only both count
    Ref<LineExEff> line1;
    FIELDS(line0, line1)

protected:
    /// Takes the background from the own object when none is set. False, and logged, without one.
    bool find_background();
    void measure_lines(const Bounds& background);
    bool has_lines() const { return line0 && line1; }
    void on_move_started() override;

private:
    void place_riders(const EdgePoints& points) override;
};

/// Sets its background's tween up itself, and may close by itself.
class RazorGenerator : public RazorWipe {
    COMPONENT(RazorGenerator, RazorWipe)

    float life_time = 0.f;  // seconds that it stays open; 0 or less is until it is closed
    FIELDS(life_time)

private:
    void on_create() override;
    void on_move_started() override;
    void rest() override;

    Lifespan open_time_;
};

/// May open by itself, and finishes like an effect when it has closed.
class RazorGeneratorEx : public RazorWipe {
    COMPONENT(RazorGeneratorEx, RazorWipe)

    using FinishType = BaseEffect::FinishType;

    bool auto_strarting = false;
    FinishType finish_type = FinishType::None;
    FIELDS(auto_strarting, finish_type)

private:
    void on_create() override;
    void rest() override;
    bool straddles_origin(const Bounds& background) const;
};

}  // namespace vorn
