#include "game/characters/walking/fantasy_npc_ai.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/animation/enemy_skeleton_ani.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/effects/looks/facing.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/events/ad_vent_kinds.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(FantasyNPCAi)

namespace {

constexpr float STEP_AWAY_FACTOR = 1.2f;  // on the talking distance

Vec3 player_position() { return VornRunner::Instance()->player_inst->object().position(); }

bool opens_conversation(Ref<ADVent> event) { return event->sub_type() != ADVentTalk::SHOUT_SUB_TYPE; }

/// Empty for any other event, and for a line that is finished.
Ref<ADVentTalk> as_call_out(Ref<ADVent> event) {
    const bool is_call_out = !event->is_finished() && event->type() == ADVent::TYPE::TALK && !opens_conversation(event);
    return is_call_out ? event.as<ADVentTalk>() : nullptr;
}

}  // namespace

void FantasyNPCAi::init() {
    initFirst();
    _zi_act = ZI_ACT::IDLE;
    _state = STATE::IDLE;
    ani_ctrl->init();
    _need_talk_recheck = false;
    _remain_pursuit_ai_tick = PURSUIT_AI_TICK;
    hide_call_out();
}

bool FantasyNPCAi::run(float tick) {
    _frame_tick = tick;
    switch (_zi_act) {
        case ZI_ACT::NO_ACTIVE: break;
        case ZI_ACT::TALKING: runTalking(tick); break;
        case ZI_ACT::GO_DIRTY: runGoDirty(tick, -applyed_bullet_crash_r); break;
        case ZI_ACT::IDLE:
            check_talk();
            if (cry_text_mesh) run_call_outs();
            break;
        default: run_following(); break;
    }
    return true;
}

bool FantasyNPCAi::goDie(int /*die_type*/, float /*run_tick*/, int /*callback_code*/) {
    if (!setToDie()) return false;
    ani_ctrl->fall_back({this, &FantasyNPCAi::callbackAniFinish_die});
    return true;
}

// ---- Talking ----

void FantasyNPCAi::check_talk() {
    if (advent_list.empty()) return;
    if (_need_talk_recheck) {
        _need_talk_recheck = glm::distance(object().position(), player_position()) <= STEP_AWAY_FACTOR * _check_act_r;
    } else if (std::ranges::any_of(advent_list, opens_conversation) && isTalkNow(player_position())) {
        excuteEvent();
    }
}

void FantasyNPCAi::run_call_outs() {
    _cry_say_run_tick = std::max(_cry_say_run_tick - _frame_tick, 0.f);
    if (_cry_say_run_tick == 0.f) hide_call_out();

    for (const Ref<ADVent> event : advent_list) {
        const Ref<ADVentTalk> line = as_call_out(event);
        if (!line || !line->runTick(_frame_tick) || !isCryNow(player_position())) continue;
        show_text(cry_text_mesh, line->talk_lines());
        _cry_say_run_tick = line->execute_run_tick;
        line->setRemainRunTick();
        // These events may replace the list, so the walk must end here.
        VornRunner::Instance()->adv_manager->excuteSameTimeADVent(event);
        return;
    }
}

void FantasyNPCAi::hide_call_out() { set_shown(cry_text_mesh, false); }

namespace {

/// Where the corners of a flat drawing lie on the screen, in pixels from the lower left, as `camera` sees them.
Rect seen_flat(const Object& object, const Bounds& box, const Camera& camera) {
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, 0.f);
        const Vec2 at(camera.world_to_screen(object.point_to_world(box.center + box.extents() * sign)));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Where the hero's body is seen, in pixels; nothing while it shows none.
std::optional<Rect> seen_hero(const Camera& camera) {
    const Ref<VornRunner> runner = VornRunner::Instance();
    if (!runner || !runner->player_inst) return std::nullopt;
    std::optional<Bounds> body;
    for (const Ref<MeshRenderer> piece : runner->player_inst->object().get_all_in_children<MeshRenderer>()) {
        if (piece->is_visible()) body = body ? body->merged(piece->bounds()) : piece->bounds();
    }
    if (!body) return std::nullopt;
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f);
        const Vec2 at(camera.world_to_screen(body->center + body->extents() * sign));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

// The line is drawn at the hero's depth, as large as over the hero's head wherever she stands: from beside the hero
// or from beyond the screen's foot, nearer the camera, alike. It stands nearest to where she calls from, whole within
// the screen, and clear of the hero, the panels and the sticks.
std::optional<Rect> FantasyNPCAi::keep_call_out_in_view() {
    if (!cry_text_mesh) return std::nullopt;
    Object& line = cry_text_mesh->object();
    if (!_call_out_place) _call_out_place = line.local_position();
    line.set_local_position(*_call_out_place);
    const Ref<Camera> camera = Camera::main();
    const Ref<VornRunner> runner = VornRunner::Instance();
    if (!camera || !line.is_active() || !runner || !runner->player_inst) return std::nullopt;
    const Vec3 over_hero = player_position() + (line.position() - object().position());
    const float depth = camera->world_to_screen(over_hero).z;
    const Vec3 at = camera->world_to_screen(line.position());
    line.set_position(camera->screen_to_world({at.x, at.y, depth}));
    // A line shown in this frame has not turned to the camera yet: it is measured as it will be drawn.
    if (const Ref<BillboardDir> facing = line.get<BillboardDir>()) facing->face();
    const std::optional<Bounds> ink = cry_text_mesh->ink_bounds();
    if (!ink) return std::nullopt;
    const Rect seen = seen_flat(line, *ink, *camera);
    const std::optional<Rect> hero = seen_hero(*camera);
    const Ref<Qop_StageView> display = runner->stage_view();
    const Rect place =
        display ? display->clear_place(seen, hero ? std::span(&*hero, 1) : std::span<const Rect>()) : seen;
    line.set_position(camera->screen_to_world({at.x + place.x - seen.x, at.y + place.y - seen.y, depth}));
    return place;
}

bool FantasyNPCAi::isTalkNow(Vec3 world_position) const {
    return glm::distance(object().position(), world_position) <= _check_act_r;
}

bool FantasyNPCAi::isCryNow(Vec3 world_position) const {
    return glm::distance(object().position(), world_position) <= _cry_check_act_r;
}

void FantasyNPCAi::excuteEvent() {
    hide_call_out();
    _zi_act = ZI_ACT::TALKING;
    VornRunner::Instance()->adv_manager->beginADVentRunList(Ref<GunCh>(this));
}

void FantasyNPCAi::finishTalk() {
    if (_zi_act != ZI_ACT::PURSUIT) _zi_act = ZI_ACT::IDLE;
    _need_talk_recheck = true;
}

Ref<ADVent> FantasyNPCAi::serachADVent(int uid) const { return ADVent::find(advent_list, uid); }

void FantasyNPCAi::ADVentToChild(int uid) {
    const Ref<ADVent> branch = serachADVent(uid);
    emptyADVentList();
    if (branch) advent_list = branch->childs();
}

// ---- Following ----

void FantasyNPCAi::run_following() {
    if (is_die()) return;
    if (_state == STATE::MOVE) runMove();
    if (is_decision_due(_frame_tick, PURSUIT_AI_TICK)) decide_following();
}

void FantasyNPCAi::decide_following() {
    if (_zi_act == ZI_ACT::PURSUIT) {
        is_running_animation() ? ani_ctrl->setToRun(true, 1.f) : ani_ctrl->setToWalk(true, 1.f);
        walk_to_target(_dist_PURSUIT);
    } else if (_zi_act != ZI_ACT::PURSUIT_IDLE || target_drift() > _dist_PURSUIT) {
        setPursuit();
    }
}

void FantasyNPCAi::setPursuitIdle() {
    _zi_act = ZI_ACT::PURSUIT_IDLE;
    setGoIDLE();
}

void FantasyNPCAi::setGoIDLE() {
    if (is_die()) return;
    _state = STATE::IDLE;
    ani_ctrl->setToIdle(false, -1);
}

}  // namespace vorn
