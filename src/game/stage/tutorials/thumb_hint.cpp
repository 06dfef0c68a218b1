/*
 * Slides a thumb from a stick's centre in the direction to push, lets it rest with a particle, and
 * repeats. The Show overloads differ in what they store: a fixed start and direction, or objects
 * from which setMove works both out again at each slide. After that, on_update alternates between
 * setMove and setStay as the ticker runs out, and stands still while the thumb is hidden or
 * another page or a pop covers the stage.
 */
#include "game/stage/tutorials/thumb_hint.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(ThumbHint)

namespace {

constexpr float slide_time = 1.f;

/// Where the interface shows a point of the world.
Vec2 in_interface(Vec3 world_point) {
    const Ref<EnvInfo> cameras = EnvInfo::Instance();
    return EtcUtil::ConvertWorldPointByCamera(world_point, cameras->GetCamera(EnvInfo::MAIN),
                                              cameras->GetCamera(EnvInfo::UI));
}

}  // namespace

bool ThumbHint::Show(Vec3 start_pos_2d, Vec3 direction, float max_radius) {
    // With no objects stored, setMove keeps the _a_pos and _dir given here and does not work them
    // out.
    _center_ui = _start_3d = _target = nullptr;
    without_target = true;
    _a_pos = {start_pos_2d.x, start_pos_2d.y, z_value};
    _dir = normalized(direction) * max_radius;
    Show();
    return true;
}

bool ThumbHint::Show(Ref<Object> center_ui, Ref<Object> start_3d, Ref<Object> target_3d, float max_radius) {
    if (!target_3d) Hide();
    if (!target_3d || !Show(center_ui, start_3d, target_3d->position(), max_radius)) return false;
    // Set after the other overload, which clears the target and marks the thumb as having none.
    _target = target_3d;
    without_target = false;
    return true;
}

bool ThumbHint::Show(Ref<Object> center_ui, Ref<Object> start_3d, Vec3 target_pos, float max_radius) {
    if (!start_3d) {
        Hide();
        return false;
    }
    _center_ui = center_ui;
    _start_3d = start_3d;
    _target = nullptr;
    without_target = true;
    _target_pos = target_pos;
    _radius = max_radius;
    Show();
    return true;
}

void ThumbHint::Show() {
    object().set_active(true);
    setMove();
    keepToPlay();
}

void ThumbHint::Hide() {
    _act = ACT::None;
    set_shown(_stay_particle, false);
    object().set_active(false);
}

void ThumbHint::refreshDir() {
    const Vec3 start = _start_3d->position();
    Vec3 goal = _target ? _target->position() : _target_pos;
    // Levelled so that a difference in height does not turn the direction on the screen; only the
    // way along the ground counts.
    goal.y = start.y;
    _dir = Vec3(normalized(in_interface(goal) - in_interface(start)) * _radius, 0.f);
}

void ThumbHint::setMove() {
    _act = ACT::Move;
    _ticker.setInfoAndStart(slide_time);
    // Taken once per slide, so a target that moves is followed from the next slide on.
    if (_start_3d) refreshDir();
    if (_center_ui) _a_pos = Vec3(Vec2(_center_ui->position()), z_value);
    object().set_position(_a_pos);
    set_shown(_stay_particle, false);
    keepSlideOnScreen();
}

// On a narrow window a stick lies near the screen's side, and a thumb that slides that way would be cut by it: the
// slide is moved in, whole, so that the thumb is seen all the way.
void ThumbHint::keepSlideOnScreen() {
    const Ref<Camera> camera = EtcUtil::GetEnableCamera(object().layer());
    std::optional<Bounds> box;
    for (const Ref<Renderer> renderer : object().get_all_in_children<Renderer>()) {
        if (renderer->object().is_active()) box = box ? box->merged(renderer->bounds()) : renderer->bounds();
    }
    if (!camera || !box) return;
    // In pixels: the thumb's sides from where it is put, and the ends of the slide.
    const float at = camera->world_to_screen(_a_pos).x;
    const float reach_left = camera->world_to_screen(box->min()).x - at;
    const float reach_right = camera->world_to_screen(box->max()).x - at;
    const float end = camera->world_to_screen(_a_pos + _dir).x;
    constexpr float margin = 2.f;  // pixels
    float shift = 0.f;
    // The slide's leftmost point plus the thumb's own reach must stay inside the margin: with at
    // 30, end 100 and reach_left -40, the side lies at -10, so shift is 2 - 30 + 40 = 12 and the
    // side lands on 2. Where both sides overflow, the right one decides.
    if (std::min(at, end) + reach_left < margin) shift = margin - std::min(at, end) - reach_left;
    if (std::max(at, end) + reach_right > Screen::size().x - margin)
        shift = Screen::size().x - margin - std::max(at, end) - reach_right;
    if (shift == 0.f) return;
    const Vec3 screen_at = camera->world_to_screen(_a_pos);
    // Only x changes and _dir is untouched, so the length and angle of the slide stay the same.
    _a_pos.x = camera->screen_to_world({screen_at.x + shift, screen_at.y, screen_at.z}).x;
    object().set_position(_a_pos);
}

void ThumbHint::setStay() {
    _act = ACT::Stay;
    _ticker.setInfoAndStart(stay_time);
    if (!_stay_particle && template_stay_particle) _stay_particle = copy_under(template_stay_particle, object());
    set_shown(_stay_particle, true);
    if (_stay_particle) _stay_particle->play();
}

// It belongs to the stage's display: another page or a pop over it, such as the pause or a defeat, hides it until play
// comes back.
bool ThumbHint::keepToPlay() {
    const Ref<VornUI> ui = VornUI::Instance();
    const bool is_in_play = !ui || (ui->IsEqualCurPage(VornView::TYPE::STAGE) && !Qop_Pop::TOP_POP());
    // Children are switched only when the answer changes, and the particle comes back only in the
    // resting phase.
    if (std::exchange(_is_in_play, is_in_play) == is_in_play) return is_in_play;
    const Ref<Object> particle = object_of(_stay_particle);
    for (const Ref<Object> part : object().children()) {
        part->set_active(is_in_play && (part != particle || _act == ACT::Stay));
    }
    return is_in_play;
}

void ThumbHint::on_update() {
    if (_act == ACT::None || !keepToPlay()) return;
    // The flag without_target tells a thumb that never had a target object from one whose target
    // was destroyed.
    if (!without_target && !_target) return Hide();
    const bool is_phase_over = _ticker.runTick(Time::delta());
    if (_act == ACT::Move) {
        // The last frame uses 1 in place of the sine, so the slide ends at its full length however
        // long that frame was.
        object().set_position(_a_pos + _dir * (is_phase_over ? 1.f : _ticker.sin_f));
        if (is_phase_over) setStay();
    } else if (is_phase_over) {
        setMove();
    }
}

}  // namespace vorn
