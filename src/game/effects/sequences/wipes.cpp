/*
 * Opens and closes a background by running its `Scaling` forwards or backwards, and keeps two
 * riders on its moving edges. `start_move` sets the state, lets the subclass prepare, and starts
 * the tween. `on_update` then moves the riders each frame until the tween ends, and hands over to
 * `rest`. The subclasses measure the edges in `on_create`, since the riders' places are worked out
 * from those values.
 */
#include "game/effects/sequences/wipes.h"

#include "engine/render/renderer.h"
#include "game/effects/core/particles.h"
#include "game/effects/emitters/streams.h"
#include "game/effects/tweens/scaling.h"
#include "game/effects/tweens/tinted_blend.h"

namespace vorn {

REGISTER_COMPONENT(Wipe)
REGISTER_COMPONENT(FoldingWindow)
REGISTER_COMPONENT(RazorWipe)
REGISTER_COMPONENT(RazorGenerator)
REGISTER_COMPONENT(RazorGeneratorEx)

namespace {

Vec3 axis_of(Wipe::Direction direction) {
    // A zero axis makes both reaches zero, so the edges stay at their folded points.
    if (direction == Wipe::Direction::None) return {};
    return direction == Wipe::Direction::UpDown ? axis::up : axis::right;
}

}  // namespace

std::optional<Bounds> Wipe::background_bounds() const {
    const Ref<Renderer> renderer = bg ? bg->object().get<Renderer>() : nullptr;
    return renderer ? std::optional(renderer->local_bounds()) : std::nullopt;
}

std::optional<Bounds> Wipe::centred_background_bounds() const {
    const std::optional<Bounds> bounds = background_bounds();
    // The test uses the mesh's own centre depth, so only x and y matter.
    if (!bounds || bounds->contains({0.f, 0.f, bounds->center.z})) return bounds;
    Log::error("[NEED] coding> up:{}, down:{}, left:{}, right:{}", bounds->max().y, bounds->min().y, bounds->min().x,
               bounds->max().x);
    return std::nullopt;
}

void Wipe::set_edges(const Bounds& background, Ref<Object> first_rider, Ref<Object> second_rider) {
    const Vec3 low = background.min(), high = background.max();
    // The axis keeps one coordinate of each corner. A mesh from (-2, -1) to (2, 1) gives (0, 1)
    // and (0, -1) for `UpDown`, and (-2, 0) and (2, 0) for `LeftRight`.
    reach_ = {Vec3(low.x, high.y, 0.f) * axis_of(dir), Vec3(high.x, low.y, 0.f) * axis_of(dir)};
    if (first_rider) folded_points_[0] = first_rider->local_position();
    if (second_rider) folded_points_[1] = second_rider->local_position();
}

void Wipe::fold_background(Vec3 folded_scale) {
    bg->donotplay_onPlaying = false;
    bg->loop_time = 1;
    bg->start_scale = folded_scale;
    bg->end_scale = Vec3(1.f);
    bg->SetStartScale();
}

void Wipe::follow_edges() {
    const Vec3 scale = bg->cur_scale();
    // An edge with a reach of 1 stands 0.25 from its folded point at a scale of 0.25.
    place_riders({folded_points_[0] + reach_[0] * scale, folded_points_[1] + reach_[1] * scale});
}

bool Wipe::Command_Open() {
    if (!bg) return false;
    on_open_asked();
    return !is_open() && start_move(SubState::Unfolding);
}

bool Wipe::start_move(SubState move) {
    if (!bg) return false;
    // `rest` may have disabled the component, and `on_update` has to run again to follow the move.
    set_enabled(true);
    _sub_state = move;
    // Must precede `PlayStart`, because a subclass may set the tween's duration here.
    on_move_started();
    bg->sub_state = move == SubState::Unfolding ? Scaling::SubState::Normal : Scaling::SubState::Backward;
    bg->PlayStart();
    // Puts the riders in place at once instead of at the next update.
    follow_edges();
    return true;
}

void Wipe::on_update() {
    if (_sub_state == SubState::Unfolding || _sub_state == SubState::Folding) {
        // Runs before the check for the end, so that the riders also get the tween's final scale.
        follow_edges();
        if (bg->is_playing()) return;
        _sub_state = is_open() ? SubState::Unfolded : SubState::Folded;
    }
    rest();
}

void FoldingWindow::on_create() {
    const std::optional<Bounds> background = centred_background_bounds();
    if (!background) return;
    // `UpDown` gives (1, 0, 0), a flat line as wide as the window. Without a direction it starts
    // at full size.
    fold_background(dir == Direction::None ? Vec3(1.f) : Vec3(1.f, 1.f, 0.f) - axis_of(dir));
    set_edges(*background, frame0, frame1);
}

bool FoldingWindow::Command_Open(Color bg_color) {
    if (!Command_Open()) return false;
    if (const Ref<TintedColorBlend> tint = bg->object().get<TintedColorBlend>()) tint->SetColor(bg_color);
    return true;
}

void FoldingWindow::on_open_asked() { show_frames(); }

void FoldingWindow::on_move_started() {
    show_frames();
    // Folding sets no duration of its own and uses the one the tween already has.
    if (sub_state() == SubState::Unfolding) bg->life_time = life_time;
}

void FoldingWindow::rest() {
    show_frames();
    Wipe::rest();
}

void FoldingWindow::show_frames() {
    set_shown(frame0, true);
    set_shown(frame1, true);
}

void FoldingWindow::place_riders(const EdgePoints& points) {
    if (dir == Direction::None) return;
    if (frame0) frame0->set_local_position(points[0]);
    if (frame1) frame1->set_local_position(points[1]);
}

bool RazorWipe::find_background() {
    if (!bg) bg = object().get<Scaling>();
    return bg || refuse_start("[NEED] Scaling: {}", object().name());
}

void RazorWipe::measure_lines(const Bounds& background) {
    if (has_lines()) set_edges(background, line0->object(), line1->object());
}

void RazorWipe::on_move_started() {
    if (!has_lines() || dir == Direction::None) return;
    line0->PlayStart();
    line1->PlayStart();
}

void RazorWipe::place_riders(const EdgePoints& points) {
    if (!has_lines()) return;
    // The two lines get the same edges with their ends swapped.
    line0->a_pos = line1->b_pos = points[0];
    line0->b_pos = line1->a_pos = points[1];
}

void RazorGenerator::on_create() {
    const std::optional<Bounds> background = find_background() ? centred_background_bounds() : std::nullopt;
    if (!background) return;
    bg->used_cur_scale = false;
    fold_background(Vec3(1.f) - axis_of(dir));
    measure_lines(*background);
}

void RazorGenerator::on_move_started() {
    RazorWipe::on_move_started();
    // Started with every move but run only in `rest` while open, so the time spent unfolding does
    // not count.
    open_time_.start(life_time);
}

void RazorGenerator::rest() {
    // While open, the base version is not called: it would disable the component, and the
    // countdown would stop.
    if (sub_state() != SubState::Unfolded) return RazorWipe::rest();
    if (open_time_.run(Time::delta())) Command_Close();
}

void RazorGeneratorEx::on_create() {
    if (!find_background()) return;
    if (const std::optional<Bounds> background = background_bounds(); background && has_lines()) {
        // Returning here also skips the automatic opening. A background without a renderer, or
        // without both lines, is not checked and may still open.
        if (!straddles_origin(*background)) return Log::error("[NEED] dir> {}", enum_name(dir));
        measure_lines(*background);
    }
    if (auto_strarting) Command_Open();
}

bool RazorGeneratorEx::straddles_origin(const Bounds& background) const {
    // Only the axis of the wipe counts: for `UpDown`, a y range of -1 to 3 passes and 1 to 3 does
    // not. Without a direction both products are 0 and it passes.
    return glm::dot(background.min(), axis_of(dir)) <= 0.f && glm::dot(background.max(), axis_of(dir)) >= 0.f;
}

void RazorGeneratorEx::rest() {
    // Disables the component first, so the finish below is carried out once for each closing and
    // not every frame.
    RazorWipe::rest();
    if (sub_state() != SubState::Folded) return;
    if (finish_type == FinishType::Destroyed) destroy(object());
    if (finish_type == FinishType::ActiveFalse) object().set_active(false);
}

}  // namespace vorn
