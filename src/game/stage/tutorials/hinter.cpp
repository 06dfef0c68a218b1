/*
 * Points the player at a button during a tutorial step, with a tapping hand, a ring, a darkened
 * screen with a hole, a frame and a line of text. Show sets up one step, and on_update keeps it on
 * its button and takes it away while another page is open. The ring's position is the reference
 * point for the hole and the text, so it must be moved before they are. Hide ends the step, while
 * showPointer(false) only puts it aside until its page is ready again.
 */
#include "game/stage/tutorials/hinter.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/effects/rings/spread.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/tutorials/hinter_hand_control.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Hinter)

namespace {

constexpr float hole_radius = .09f;  // of the longer side of the screen
constexpr float tap_length = .2f;
// Smaller drifts are ignored, because each correction starts the hand or the frame again from the
// beginning.
constexpr float follow_tolerance = .01f;

Ref<Camera> pop_camera() { return EnvInfo::Instance()->GetCamera(EnvInfo::POP); }

bool has_strayed(const Object& part, Vec3 place) {
    const Vec3 offset = glm::abs(part.local_position() - place);
    return offset.x > follow_tolerance || offset.y > follow_tolerance;
}

}  // namespace

// The overlay is square: as wide as the screen's longer side, it darkens the whole screen in either shape.
void Hinter::on_create() {
    Object& overlay = hole_renderer->object();
    const Vec2 screen = EtcUtil::GetOrthoCameraSize(pop_camera());
    // With a scale of 2, a width of 4 and a screen of 6 by 10, the new scale is 2 * 10 / 4 = 5,
    // which makes the overlay 10 wide.
    const float scale = overlay.local_scale().x * std::max(screen.x, screen.y) / hole_renderer->bounds().size.x;
    overlay.set_local_scale({scale, scale, 1.f});
}

Vec3 Hinter::GetPoint_Position() const { return spread_ex->object().position(); }

// ---- Showing a step ----

void Hinter::Show(const TutorialStep& step) {
    _act = ACT::VISIBLE;
    _has_hand = step.show_hand;
    _has_frame = step.show_rect && rect_line;
    _view_type = step.view_type;
    _sub_page = step.view_sub_page;
    _hinter_page = nullptr;
    // The page is opened before the position is worked out, because a tagged button is searched
    // for on _hinter_page.
    if (_view_type != VornView::TYPE::UNKNOWN) {
        VornUI::Instance()->changeCurPage(_view_type);
        _hinter_page = VornUI::Instance()->SearchPage(_view_type);
    }
    // A step with neither hand nor frame has no position, just like one whose button is not found,
    // and the hinter hides.
    const std::optional<Vec3> position = step.show_hand || step.show_rect ? getHandPos(step) : std::nullopt;
    if (!position) return Hide();

    object().set_active(true);
    if (step.show_hand) {
        showHand(step, *position);
    } else {
        spread_ex->DoFinish();
        hand_point->DoFinish();
        HideHole();
    }
    if (step.notice_line_template) createText(step);
    if (step.show_rect) {
        _delta_rect_pos = step.delta_rect_pos;
        updateRectPos(*position);
    } else if (rect_line) {
        rect_line->DoFinish();
    }
    // A step on a sub page, or on a page that is not ready for the hand, starts out hidden.
    // on_update selects the sub page and shows the pointer when the page allows it.
    if (step.show_hand && _hinter_page && (_sub_page >= 0 || !_hinter_page->IsShowHandPoint())) showPointer(false);
}

void Hinter::showHand(const TutorialStep& step, Vec3 position) {
    // Set before showPointer, which reads it to decide about the dark overlay.
    _has_hole = !step.no_hole;
    showPointer(true);
    hand_point->object().set_local_euler({0.f, 0.f, step.hand_rot_angle_z});
    hand_point->pivot_hand_inner->set_local_position(axis::up * step.hand_local_pos_y);
    hand_point->change_backward_dir_func = {this, [this] { spread_ex->PlayStart(); }};
    updateHandPos(position);
}

// What the step itself lacks stays hidden even when the pointer is shown.
void Hinter::showPointer(bool is_shown) {
    _act = is_shown ? ACT::VISIBLE : ACT::INVISIBLE;
    set_shown(spread_ex, is_shown && _has_hand);
    set_shown(hand_point, is_shown && _has_hand);
    set_shown(hole_renderer, is_shown && _has_hole);
    set_shown(_notice_line, is_shown);
}

void Hinter::waitForPage() {
    if (_act == ACT::VISIBLE) showPointer(false);
    // _has_frame is kept, so on_update can start the frame again when the page returns. Hide
    // clears it instead.
    if (_has_frame) rect_line->DoFinish();
}

void Hinter::createText(const TutorialStep& step) {
    // The old line goes first, so a step without a tag also removes the text of the step before.
    discard(_notice_line);
    if (step.tutorial_tag.empty()) return;
    _notice_delta_pos = step.move_pop ? step.move_pop_pos : Vec3();
    _notice_line = copy_under(step.notice_line_template, object());
    _notice_line->object().set_position(GetPoint_Position() + _notice_delta_pos);
    _notice_line->ShowNow(localized(step.tutorial_tag.front()), EnvInfo::POP, nullptr);
}

void Hinter::Hide() {
    _act = ACT::INVISIBLE;
    // With the type back at UNKNOWN, on_update follows neither page nor button.
    _view_type = VornView::TYPE::UNKNOWN;
    _update_hand_trans = nullptr;
    _has_frame = false;
    if (rect_line) rect_line->DoFinish();
    object().set_active(false);
}

void Hinter::HideHole() {
    _has_hole = false;
    set_shown(hole_renderer, false);
}

// ---- Finding the button ----

std::optional<Vec3> Hinter::getHandPos(const TutorialStep& step) {
    _update_hand_trans = nullptr;
    // A step without a tag points at a fixed place. With _update_hand_trans empty, on_update does
    // not follow anything for it.
    if (step.hand_tag.empty()) return step.hand_pos;
    if (!_hinter_page) {
        Log::error("[CHECK THIS] Where is this view? {}", enum_name(step.view_type));
        return std::nullopt;
    }
    _update_hand_trans = _hinter_page->SearchButton(step.hand_tag, step.view_sub_page);
    if (_update_hand_trans) return getHandPos(_update_hand_trans);
    Log::error("[NEED] Where is this button? {} , {}", enum_name(step.view_type), step.hand_tag);
    return std::nullopt;
}

std::optional<Vec3> Hinter::getHandPos(Ref<Object> button) {
    // An inactive button has no position, which makes both Show and followButton hide the whole
    // step.
    if (!button->is_active_self()) return std::nullopt;
    const Vec3 seen_by_pops =
        EtcUtil::ConvertWorldPointByCamera(button->position(), EtcUtil::GetEnableCamera(button->layer()), pop_camera());
    // The button is drawn by its own layer's camera, so its place is converted for the pop camera
    // and then taken relative to the pop manager. Depth is dropped.
    return Vec3(Vec2(seen_by_pops - VornUI::Instance()->pop_manager->object().position()), 0.f);
}

// ---- Following it ----

void Hinter::on_update() {
    if (_view_type != VornView::TYPE::UNKNOWN) {
        const Ref<VornUI> ui = VornUI::Instance();
        // Another page, such as the pause, stands in for the step's. The step comes back with its page.
        if (!ui->IsEqualCurOrOpenPage(_view_type)) return waitForPage();
        // The frame is back with its page at once, blinking from the start.
        if (_has_frame && !rect_line->is_active()) rect_line->PlayStart();
        if (_sub_page >= 0) ui->cur_page()->ChangeSubPage(_sub_page);
        const bool was_hidden = _act == ACT::INVISIBLE;
        if (was_hidden && !_hinter_page->IsShowHandPoint()) return;
        if (was_hidden) showPointer(true);
        if (_update_hand_trans) followButton(was_hidden);
    }
    if (rect_line) rect_line->run();
}

void Hinter::followButton(bool is_just_shown) {
    const std::optional<Vec3> position = getHandPos(_update_hand_trans);
    if (!position) return Hide();
    const Object& ring = spread_ex->object();
    // After a hidden spell the hand is always placed anew, as the button may have moved meanwhile.
    if (is_just_shown || (ring.is_active_self() && has_strayed(ring, *position))) updateHandPos(*position);
    if (rect_line && rect_line->is_active() && has_strayed(rect_line->object(), *position + _delta_rect_pos)) {
        updateRectPos(*position);
    }
    // Placed last, after the ring has moved.
    if (_notice_line) _notice_line->object().set_position(GetPoint_Position() + _notice_delta_pos);
}

void Hinter::updateHandPos(Vec3 position) {
    hand_point->object().set_local_position(position);
    hand_point->a_pos = position;
    // The hand taps between the two points along its own up direction, so its angle must be set
    // before this. Without rotation, a position of (1, 2) gives a second point of (1, 1.8).
    hand_point->b_pos = position - hand_point->object().up() * tap_length;
    hand_point->PlayStart();
    spread_ex->object().set_local_position(position);
    if (_has_hole) updateHole();
}

void Hinter::updateRectPos(Vec3 position) {
    if (!rect_line) return;
    rect_line->object().set_local_position(position + _delta_rect_pos);
    rect_line->PlayStart();
}

void Hinter::updateHole() {
    const Vec2 from_middle = Vec2(pop_camera()->world_to_screen(GetPoint_Position())) - Screen::size() * .5f;
    // Both axes are divided by the longer side because the overlay is square. On a screen of 1000
    // by 2000, the point (500, 1500) lies (0, 500) from the middle and becomes (.5, .75).
    const Vec2 center = from_middle / static_cast<float>(std::max(Screen::width(), Screen::height())) + .5f;
    Material& material = hole_renderer->own_material();
    material.floats["_Radius"] = hole_radius;
    material.vectors["_Center"] = Vec4(center, 0.f, 0.f);
}

}  // namespace vorn
