#include "game/screens/hud/qop_stage_view.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/characters/walking/fantasy_npc_ai.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/effects/labels/damage_effect.h"
#include "game/effects/labels/damage_effect_ex.h"
#include "game/effects/looks/facing.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/panels/buff_rows.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"

namespace vorn {

/// The cameras as they stand at one moment, each one's matrices built when a layer first asks for it: a frame's placing
/// converts the corners of every bar and label over the foes, and no camera moves while it runs.
class ScreenProjections {
public:
    const ScreenProjection* of(int layer) {
        auto known = by_layer_.find(layer);
        if (known == by_layer_.end()) {
            const Ref<Camera> camera = EtcUtil::GetEnableCamera(layer);
            known = by_layer_.emplace(layer, camera ? std::optional(camera->screen_projection()) : std::nullopt).first;
        }
        return known->second ? &*known->second : nullptr;
    }

private:
    std::map<int, std::optional<ScreenProjection>> by_layer_;
};

namespace {

// Column widths.
constexpr int DAMAGE_DIGIT_MAX = 4;
constexpr int HURT_DIGIT_MAX = 4;
constexpr int ENEMY_BAR_DIGIT_MAX = 5;

Vec3 marker_position(Vec3 world_position) { return world_to_ui(world_position, Qop_StageView::EFF_2D_GAME_UI_Z); }

/// Where a shown object and its children lie on the screen, in pixels from the lower left, by every corner of their
/// box, as the world's camera sees a bar over a foe that leans back to face it. Without what they cast on the ground,
/// with `only_standing`.
std::optional<Rect> screen_rect(Ref<Object> root, ScreenProjections& projections, bool only_standing = false) {
    if (!root || !root->is_active()) return std::nullopt;
    std::optional<Bounds> bounds;
    for (const Ref<Renderer> renderer : root->get_all_in_children<Renderer>()) {
        if (only_standing && renderer.as<Projector>()) continue;
        bounds = bounds ? bounds->merged(renderer->bounds()) : renderer->bounds();
    }
    const ScreenProjection* projection = projections.of(root->layer());
    if (!bounds || !projection || bounds->size.x <= 0.f || bounds->size.y <= 0.f) return std::nullopt;
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f);
        const Vec2 at(projection->world_to_screen(bounds->center + bounds->extents() * sign));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> screen_rect(Ref<Object> root, bool only_standing = false) {
    ScreenProjections projections;
    return screen_rect(root, projections, only_standing);
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.f * by, rect.height + 2.f * by};
}

/// `at` moved as little as it must to bring `size` within `low` to `high`, or to `low` where it is too large for that.
float held_within(float at, float size, float low, float high) {
    return std::clamp(at, low, std::max(high - size, low));
}

/// The place nearest to `rect` that lies within `room` and covers nothing `taken`, `margin` away from each: beside one
/// of them or at its own place within the room, across, up or down. Nothing where no such place is clear.
std::optional<Rect> nearest_clear_place(const Rect& rect, std::span<const Rect> taken, const Rect& room, float margin) {
    std::vector<float> xs{held_within(rect.x, rect.width, room.x, room.x + room.width)};
    std::vector<float> ys{held_within(rect.y, rect.height, room.y, room.y + room.height)};
    for (const Rect& other : taken) {
        for (const float x : {other.x - rect.width - margin, other.x + other.width + margin}) {
            if (x >= room.x && x + rect.width <= room.x + room.width) xs.push_back(x);
        }
        for (const float y : {other.y - rect.height - margin, other.y + other.height + margin}) {
            if (y >= room.y && y + rect.height <= room.y + room.height) ys.push_back(y);
        }
    }
    std::optional<Rect> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const float x : xs) {
        for (const float y : ys) {
            const float moved = (x - rect.x) * (x - rect.x) + (y - rect.y) * (y - rect.y);
            const Rect place{x, y, rect.width, rect.height};
            if (moved >= least || std::ranges::any_of(taken, [&](const Rect& other) { return overlap(place, other); }))
                continue;
            nearest = place;
            least = moved;
        }
    }
    return nearest;
}

/// Moves a label up or down, as the first thing that it covers is nearer its top or its foot, on past whatever else it
/// covers then, and within the screen's sides, and takes its place. Where that way would take it off the screen's top
/// or bottom, as past a stick at the foot of the screen, it goes the other way. A label that is off the screen either
/// way, as one shown over a foe at the top edge, starts again from within the screen, and stays within it. Where it
/// still covers something then, as another number held at the same edge, it takes the nearest clear place. Each label
/// keeps some room about it, so that two numbers side by side never read as one.
void move_clear(Ref<Object> label, std::vector<Rect>& taken, ScreenProjections& projections) {
    const std::optional<Rect> seen = screen_rect(label, projections);
    if (!seen) return;
    const float space = seen->height * .15f;
    const Rect start = grown(*seen, space);
    // Where its room may lie: the label itself stays within the screen.
    const Rect room = grown({0.f, 0.f, Screen::size().x, Screen::size().y}, space);
    const auto within_height = [&](const Rect& rect) {
        return rect.y >= room.y && rect.y + rect.height <= room.y + room.height;
    };
    constexpr float margin = 1.f;  // a pixel
    const auto moved_from = [&](Rect rect, std::optional<bool> upward) {
        for (std::size_t tries = 0; tries < taken.size(); ++tries) {
            const auto covered = std::ranges::find_if(taken, [&](const Rect& other) { return overlap(rect, other); });
            if (covered == taken.end()) break;
            if (!upward) upward = rect.y + rect.height * .5f > covered->y + covered->height * .5f;
            rect.y = *upward ? covered->y + covered->height + margin : covered->y - rect.height - margin;
        }
        return std::pair(rect, upward.value_or(true));
    };
    const auto clear_within = [&](const Rect& from) {
        auto [rect, upward] = moved_from(from, std::nullopt);
        if (within_height(rect)) return rect;
        const Rect other = moved_from(from, !upward).first;
        return within_height(other) ? other : rect;
    };
    Rect rect = clear_within(start);
    if (!within_height(rect)) {
        Rect inside = start;
        inside.y = held_within(inside.y, inside.height, room.y, room.y + room.height);
        rect = clear_within(inside);
        rect.y = held_within(rect.y, rect.height, room.y, room.y + room.height);
    }
    // Nor is it cut by the screen's sides.
    rect.x = held_within(rect.x, rect.width, room.x, room.x + room.width);
    if (std::ranges::any_of(taken, [&](const Rect& other) { return overlap(rect, other); })) {
        if (const std::optional<Rect> clear = nearest_clear_place(rect, taken, room, margin)) rect = *clear;
    }
    taken.push_back(rect);
    if (rect.x == start.x && rect.y == start.y) return;
    const Ref<Camera> camera = EtcUtil::GetEnableCamera(label->layer());
    const Vec3 at = camera->world_to_screen(label->position());
    label->set_position(camera->screen_to_world({at.x + rect.x - start.x, at.y + rect.y - start.y, at.z}));
}

}  // namespace

void Qop_StageView::ShowDamageEffect(Vec3 world_position, int damage, bool is_critical) {
    _damage_effect.show(marker_position(world_position), StringUtil::controlMaxColoum(damage, DAMAGE_DIGIT_MAX),
                        is_critical);
}

void Qop_StageView::ShowHurtEffect(Vec3 world_position, int damage, bool is_critical) {
    ShowHurtEffect(world_position, StringUtil::controlMaxColoum(damage, HURT_DIGIT_MAX), is_critical);
}

void Qop_StageView::ShowHurtEffect(Vec3 world_position, const std::string& text, bool is_critical) {
    if (!_attacked_effect.is_filled()) _attacked_effect.fill(hurt_effect_template, hurt_num, labels_pivot());
    const bool may_take_over = is_critical;
    _attacked_effect.show(marker_position(world_position), text, is_critical, may_take_over);
}

void Qop_StageView::ShowMissEffect(Vec3 world_position, const std::string& text, bool is_critical) {
    if (!_miss_effect_inst.is_filled()) _miss_effect_inst.fill(miss_effect_template, miss_num, labels_pivot());
    _miss_effect_inst.show(marker_position(world_position), text, is_critical);
}

void Qop_StageView::ShowGotEffect(const std::string& sprite, float sprite_scale, Vec3 world_position,
                                  const std::string& text) {
    const Ref<DamageEffectEx> message = take_got_message();
    message->object().set_position(marker_position(world_position));
    message->justSet(sprite, sprite_scale, text, EnvInfo::UI);
    move_clear_of_other_messages(message);
    _got_msg_list.insert(_got_msg_list.begin(), message);
    message->justStart({this, &Qop_StageView::retire_got_message});
}

Ref<DamageEffectEx> Qop_StageView::take_got_message() {
    Ref<DamageEffectEx> message;
    if (!_got_msg_inactive_list.empty()) {
        message = _got_msg_inactive_list.front();
        _got_msg_inactive_list.erase(_got_msg_inactive_list.begin());
    } else if (_got_msg_list.size() >= GOT_EFF_MAX) {
        message = _got_msg_list.back();
        _got_msg_list.pop_back();
    } else {
        message = make_part(got_effect_template, labels_pivot());
        message->init();
    }
    return message;
}

// The first message in the way decides whether the new one stacks above or below.
void Qop_StageView::move_clear_of_other_messages(Ref<DamageEffectEx> message) {
    constexpr float rounding_slack = 1e-4f;  // a stacked neighbour is one gap away, give or take the last digit
    Vec3 position = message->object().position();
    std::optional<float> step;
    for (const Ref<DamageEffectEx> other : _got_msg_list) {
        if (other->IsOut()) break;
        const float other_y = other->object().position().y;
        if (std::abs(position.y - other_y) > GOT_EFF_Y_GAP + rounding_slack) continue;
        if (other->GetMaxX() < message->GetMinX() || other->GetMinX() > message->GetMaxX()) continue;
        if (!step) {
            step = position.y < other_y ? -GOT_EFF_Y_GAP : GOT_EFF_Y_GAP;
            position.y = other_y;
        }
        position.y += *step;
    }
    message->object().set_position(position);
}

void Qop_StageView::retire_got_message(Ref<DamageEffectEx> message) {
    if (std::erase(_got_msg_list, message) == 0) Log::warning("[CHEKC THIS] Where is this in '_got_msg_list'?");
    _got_msg_inactive_list.push_back(message);
}

// A notice, a bar and a number are each read alone, so the numbers of the world, which come and go, give way.
Ref<Object> Qop_StageView::labels_pivot() {
    if (!_labels_pivot) {
        _labels_pivot = Object::create("world_labels");
        _labels_pivot->set_layer(object().layer());
        _labels_pivot->set_parent(object(), Space::local);
    }
    // Where a narrow window sees more of the world upward and downward, the world is drawn smaller, and its numbers
    // with it, though less, as the panels that grow there.
    float size = 1.f;
    if (const Ref<Camera> world = Camera::main(); world && !world->orthographic) {
        size = std::tan(world->field_of_view * .5f * to_radians) /
               std::tan(world->vertical_field_of_view() * .5f * to_radians) * EtcUtil::TallScreenGrowth();
    }
    _labels_pivot->set_local_scale(std::min(size, 1.f));
    return _labels_pivot;
}

std::vector<Rect> Qop_StageView::panel_rects(ScreenProjections& projections, Ref<Object> leave_out) const {
    std::vector<Rect> taken;
    const auto take = [&](Ref<Object> object) {
        if (object == leave_out) return;
        if (const auto rect = screen_rect(object, projections)) taken.push_back(*rect);
    };
    if (top_ui) {
        if (const Ref<Object> row = EtcUtil::FindChild("row", &top_ui->object())) {
            for (const Ref<Object> part : row->children()) take(part);
        }
    }
    if (ui_my_buff) take(&ui_my_buff->object());
    if (ui_stage_right) take(&ui_stage_right->object());
    for (const Ref<VornNewPad> pad : {left_pad, right_pad}) {
        if (pad) take(&pad->object());
    }
    if (const Ref<Qop_PopManager> pops = pop_manager()) {
        if (const Ref<NoticeLine> line = pops->bottom_notice_line()) take(&line->object());
    }
    return taken;
}

Rect Qop_StageView::clear_place(const Rect& seen, std::span<const Rect> also, Ref<Object> leave_out) const {
    ScreenProjections projections;
    std::vector<Rect> taken = panel_rects(projections, leave_out);
    taken.insert(taken.end(), also.begin(), also.end());
    constexpr float margin = 4.f;  // pixels, from the screen's edges too
    const Rect room = grown({0.f, 0.f, Screen::size().x, Screen::size().y}, -margin);
    if (const auto place = nearest_clear_place(seen, taken, room, margin)) return *place;
    return {held_within(seen.x, seen.width, room.x, room.x + room.width),
            held_within(seen.y, seen.height, room.y, room.y + room.height), seen.width, seen.height};
}

void Qop_StageView::keep_labels_clear() const {
    ScreenProjections projections;
    std::vector<Rect> taken = panel_rects(projections);
    const auto take = [&](Ref<Object> object) {
        if (const auto rect = screen_rect(object, projections)) taken.push_back(*rect);
    };
    if (const Ref<Qop_PopManager> pops = pop_manager()) {
        for (const Ref<NoticeLine> line : pops->notice_lines()) {
            if (line) take(&line->object());
        }
    }
    for (const Ref<ProgBar> bar : {enemy_bar, named_enemy_bar}) {
        if (bar) take(&bar->object());
    }
    // The bars that hang over the foes in the world, turned as they will be drawn: one shown in this frame has not
    // turned to the camera yet.
    if (const Ref<GunEffectManager> effects = GunEffectManager::Instance()) {
        for (const Ref<ProgBar> bar : effects->hp_bars_3d()) {
            if (!bar || !bar->object().is_active()) continue;
            for (const Ref<BillboardDir> facing : bar->object().get_all_in_children<BillboardDir>()) facing->face();
            take(&bar->object());
        }
    }
    // The lines that the companions call out are placed first, within the view that has moved in this frame.
    if (const Ref<VornRunner> runner = VornRunner::Instance()) {
        for (const Ref<GunCh> character : runner->npcs()) {
            if (const Ref<FantasyNPCAi> companion = character.as<FantasyNPCAi>()) {
                if (const auto line = companion->keep_call_out_in_view()) taken.push_back(*line);
            }
        }
    }

    for (const LabelPool* pool : {&_damage_effect, &_attacked_effect, &_miss_effect_inst}) {
        for (const Ref<Object> label : pool->running()) move_clear(label, taken, projections);
    }
    for (const Ref<DamageEffectEx> message : _got_msg_list) move_clear(&message->object(), taken, projections);
}

// On a tall window the weapon bar stands over the sticks, just above where a lesson's line at the foot of the screen
// lies: the line is let down until it is clear of the bar, as its full size, not its pop-in, measures it.
void Qop_StageView::keep_lesson_line_under_weapon_bar() {
    const Ref<Qop_PopManager> pops = pop_manager();
    const Ref<NoticeLine> line = pops ? pops->bottom_notice_line() : nullptr;
    const Ref<Camera> camera = line ? EtcUtil::GetEnableCamera(line->object().layer()) : nullptr;
    if (!camera || !line->object().is_active() || camera->orthographic_size <= 0.f) return;
    if (std::exchange(_lesson_line, line) != line) _lesson_line_home = line->object().local_position();
    // From where it was put at each frame, since the bar slides in as the display opens.
    line->object().set_local_position(_lesson_line_home);
    const std::optional<Rect> bar = screen_rect(ui_stage_right ? &ui_stage_right->object() : nullptr);
    if (!bar) return;
    const float pixels = Screen::size().y / (2.f * camera->orthographic_size);  // to a unit
    const float middle = camera->world_to_screen(line->object().position()).y;
    const float half = line->GetHalfHeight() * pixels;
    constexpr float margin = 4.f;  // pixels
    // Only a line that lies lower than the bar, and never off the screen's foot.
    if (middle >= bar->y + bar->height / 2.f) return;
    const float drop = std::min(middle + half + margin - bar->y, middle - half - margin);
    if (drop <= 0.f) return;
    Vec3 place = line->object().position();
    place.y -= drop / pixels;
    line->object().set_position(place);
}

// The line that a lesson shows under the top panel stands clear of what the lesson asks the player to shoot, of the
// hero and of the panels, as of the key that comes into the top panel's second row on a tall window. It is put back
// where it belongs at each frame, and moves only as far as it must.
void Qop_StageView::keep_lesson_line_off_its_target() {
    const Ref<Object> line = top_ui ? top_ui->pivot_tutorial : nullptr;
    if (!line) return;
    if (!_top_lesson_line_home) _top_lesson_line_home = line->local_position();
    line->set_local_position(*_top_lesson_line_home);
    const std::optional<Rect> seen = screen_rect(line);
    const Ref<Camera> camera = EtcUtil::GetEnableCamera(line->layer());
    if (!seen || !camera) return;
    std::vector<Rect> also;
    const Ref<VornRunner> runner = VornRunner::Instance();
    const Ref<Tutorial> lesson = runner ? runner->cur_tutorial() : nullptr;
    if (const auto target = screen_rect(lesson ? lesson->shot_target() : nullptr)) also.push_back(*target);
    const Ref<Object> hero = runner && runner->player_inst ? &runner->player_inst->object() : nullptr;
    // The hero's aim, cast on the ground about it, may lie under the line.
    if (const auto body = screen_rect(hero, true)) also.push_back(*body);
    ScreenProjections projections;
    std::vector<Rect> taken = panel_rects(projections, line);
    taken.insert(taken.end(), also.begin(), also.end());
    if (std::ranges::none_of(taken, [&](const Rect& other) { return overlap(*seen, other); })) return;
    const Rect place = clear_place(*seen, also, line);
    const Vec3 at = camera->world_to_screen(line->position());
    line->set_position(camera->screen_to_world({at.x + place.x - seen->x, at.y + place.y - seen->y, at.z}));
}

// The pointer to the mission's goal circles the middle of the screen, where the hero stands, and on a tall window it
// reaches up into the notices over the hero, as a lesson's success: while it is shown, the notices stand above the
// whole circle, whichever way it points.
void Qop_StageView::keep_notices_over_the_pointer() {
    const Ref<Qop_PopManager> pops = pop_manager();
    const Ref<Object> notices = pops ? pops->pivot_notice : nullptr;
    if (!notices) return;
    if (!_notices_home) _notices_home = notices->local_position();
    notices->set_local_position(*_notices_home);
    const Ref<Object> compass = top_ui ? top_ui->pivot_mission_arrow : nullptr;
    const Ref<Camera> ui_camera = compass ? EtcUtil::GetEnableCamera(compass->layer()) : nullptr;
    const Ref<Camera> pop_camera = EtcUtil::GetEnableCamera(notices->layer());
    if (!ui_camera || !pop_camera || pops->notice_lines().empty() || ui_camera->orthographic_size <= 0.f ||
        pop_camera->orthographic_size <= 0.f)
        return;
    float reach = 0.f;  // in units of the interface
    for (const Ref<LineRenderer> line : compass->get_all_in_children<LineRenderer>()) {
        if (!line->object().is_active()) continue;
        // Its ends, and as much again as its width, which stands across the line whichever way it is seen.
        const float width = std::max(line->start_width, line->end_width) / 2.f;
        for (const Vec3& point : line->points)
            reach = std::max(reach, glm::length(point * line->object().world_scale()) + width);
    }
    if (reach <= 0.f) return;
    constexpr float margin = 6.f;  // pixels
    const float top = ui_camera->world_to_screen(compass->position()).y +
                      reach * Screen::size().y / (2.f * ui_camera->orthographic_size) + margin;
    const float pixels = Screen::size().y / (2.f * pop_camera->orthographic_size);  // to a unit of the pops
    const float foot =
        pop_camera->world_to_screen(notices->position()).y - pops->notice_lines().front()->GetHalfHeight() * pixels;
    if (foot >= top) return;
    notices->set_position(notices->position() + axis::up * ((top - foot) / pixels));
}

// A lesson's line at the foot of the screen, on a window too narrow for it to pass between the sticks' rings, is made
// narrower, so that neither ring hides its ends.
void Qop_StageView::keep_lesson_line_between_sticks() const {
    const Ref<Qop_PopManager> pops = pop_manager();
    const Ref<NoticeLine> line = pops ? pops->bottom_notice_line() : nullptr;
    const Ref<Camera> camera = line ? EtcUtil::GetEnableCamera(line->object().layer()) : nullptr;
    if (!camera || !line->object().is_active() || camera->orthographic_size <= 0.f) return;
    const float pixels = Screen::size().y / (2.f * camera->orthographic_size);  // to a unit
    const Vec3 middle = camera->world_to_screen(
        {(line->GetMinX() + line->GetMaxX()) / 2.f, line->object().position().y, line->object().position().z});
    const float low = middle.y - line->GetHalfHeight() * pixels, high = middle.y + line->GetHalfHeight() * pixels;
    constexpr float margin = 4.f;  // pixels
    float room = std::numeric_limits<float>::infinity();
    for (const Ref<VornNewPad> pad : {left_pad, right_pad}) {
        const std::optional<Rect> stick = pad ? screen_rect(&pad->object()) : std::nullopt;
        if (!stick || stick->y >= high || stick->y + stick->height <= low) continue;
        const float apart =
            stick->x + stick->width <= middle.x ? middle.x - stick->x - stick->width : stick->x - middle.x;
        room = std::min(room, 2.f * (apart - margin));
    }
    if (room > 0.f && room < std::numeric_limits<float>::infinity()) line->FitWithin(room / pixels);
}

void Qop_StageView::ShowEnemyHPbar(Ref<Object> owner, float hp, float max_hp) { _enemy = {owner, hp, max_hp}; }

void Qop_StageView::ShowNamedEnemyHPbar(Ref<Object> owner, float hp, float max_hp) {
    _named_enemy = {owner, hp, max_hp};
}

void Qop_StageView::Check_n_Hide_EnemyHPbar(Ref<Object> owner) { _enemy.release(owner, enemy_bar); }

void Qop_StageView::Check_n_Hide_NamedEnemyHPbar(Ref<Object> owner) { _named_enemy.release(owner, named_enemy_bar); }

float Qop_StageView::top_panel_floor() const {
    float floor = std::numeric_limits<float>::infinity();
    for (const Ref<Object> part :
         {top_ui->hp_bar ? &top_ui->hp_bar->object() : nullptr, ui_my_buff ? &ui_my_buff->object() : nullptr}) {
        if (!part || !part->is_active()) continue;
        if (const auto bounds = EtcUtil::GetBigBounds(part)) floor = std::min(floor, bounds->min().y);
    }
    return floor;
}

void Qop_StageView::BarTarget::place(Ref<ProgBar> bar, float ceiling, Ref<Object> weapon_bar) const {
    // Held below the top panel, the bar of a foe beyond the screen's top edge would float over nothing.
    const bool in_view = owner && Camera::main()->world_to_screen(owner->position()).y <= Screen::size().y;
    set_shown(bar, in_view);
    if (!in_view) return;
    const Vec3 over_owner = marker_position(owner->position());
    bar->object().set_position(over_owner);
    bar->tm_num->text = StringUtil::controlMaxColoum(QvDef::ConvertVisualHP(hp), ENEMY_BAR_DIGIT_MAX);
    bar->setProgress(max_hp > 0.f ? hp / max_hp : 0.f);
    const auto bounds = EtcUtil::GetBigBounds(bar->object());
    if (bounds && bounds->max().y > ceiling)
        bar->object().set_position(over_owner - axis::up * (bounds->max().y - ceiling));
    // Over a foe at the screen's side or foot, the bar is held within the screen.
    const std::optional<Rect> seen = screen_rect(&bar->object());
    if (!seen) return;
    const Vec2 room = glm::max(Screen::size() - Vec2(seen->width, seen->height), Vec2{});
    const float shift_x = std::clamp(seen->x, 0.f, room.x) - seen->x;
    float shift_y = std::max(seen->y, 0.f) - seen->y;
    // Over a box behind the weapon bar, the bar stands on the weapon bar rather than hiding its rounds.
    const Rect held{seen->x + shift_x, seen->y + shift_y, seen->width, seen->height};
    constexpr float margin = 4.f;  // pixels
    const std::optional<Rect> weapons = screen_rect(weapon_bar);
    if (weapons && overlap(held, *weapons)) shift_y += weapons->y + weapons->height + margin - held.y;
    if (shift_x == 0.f && shift_y == 0.f) return;
    const Ref<Camera> camera = EtcUtil::GetEnableCamera(bar->object().layer());
    const Vec3 at = camera->world_to_screen(bar->object().position());
    bar->object().set_position(camera->screen_to_world({at.x + shift_x, at.y + shift_y, at.z}));
}

void Qop_StageView::BarTarget::release(Ref<Object> gone, Ref<ProgBar> bar) {
    if (gone != owner) return;
    owner = nullptr;
    set_shown(bar, false);
}

}  // namespace vorn
