// From the two sticks to walking and turning.
#include "game/characters/player/auto_aim.h"
#include "game/characters/player/player_kesp_ch.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

namespace {

constexpr float CAMERA_YAW = -45.f;  // where "up" on a stick leads
constexpr float MAX_TWIST = 60.f;    // degrees between the pelvis and the upper body

// The stick's angle is measured from "up" toward the right: up (0, 1) gives 0 and so a yaw of -45,
// right (1, 0) gives 90 and so 45.
float yaw_of(const PlayerKespChAI::CH_STICK& stick) {
    return wrap_angle(std::atan2(stick.h, stick.v) * to_degrees) + CAMERA_YAW;
}

}  // namespace

bool PlayerKespChAI::Rot::runRot(float tick) {
    const float step = v * tick;
    float left = target_r.y - current_r.y;
    // Takes the short way round. From 350 to 10 the difference is -340, which becomes 20. At 720
    // degrees a second and a tick of 1/60 the step is 12, so the yaw goes to 362; then 8 degrees
    // are left, less than a step, and it lands on 10.
    if (std::abs(left) > 180.f) left -= std::copysign(360.f, left);
    if (std::abs(left) < step) {
        current_r.y = target_r.y;
        return true;
    }
    current_r.y += std::copysign(step, left);
    return false;
}

void PlayerKespChAI::initMOVEAndStick() {
    _ch_stick = {};
    // The order must match MOVE::TYPE, since move() and setMove() use the type as the index.
    _move = {MOVE{.type = MOVE::TYPE::WALK}, MOVE{.type = MOVE::TYPE::RUN}};
}

void PlayerKespChAI::resetMOVEAndStick() {
    for (CH_STICK& stick : _ch_stick) stick.resetAll();
    // This sets the velocity to 0 but keeps the limits and is_enable, so setMove() has to give a
    // velocity again before the player can advance.
    for (MOVE& mode : _move) mode.resetAll();
}

void PlayerKespChAI::reset_control() {
    _remain_time_until_reset_upbody_rot = 0.f;
    resetUp_n_LowBodyToMoveDir();
    _cur_move_state = MoveState::Unknown;
    _remain_run_tick = NEED_RUN_TIME;
}

void PlayerKespChAI::setMove(MOVE::TYPE type, bool enable, float max_v, float v, float max_a, float a) {
    MOVE& mode = _move.at(to_int(type));
    mode.is_enable = enable;
    // The limit comes before the value, which is clamped to it. With an old limit of 1, asking for
    // 3 under a new limit of 5 would otherwise give 1.
    mode.setMaxVelociy(max_v);
    mode.setVelociy(v);
    mode.setMaxAccelate(max_a);
    mode.setAccelate(a);
}

void PlayerKespChAI::setStick(int stick_type, bool is_act, float h, float v) {
    if (stick_type >= 0 && stick_type < STICK_MAX) setInputDir(stick_type, is_act, h, v);
}

void PlayerKespChAI::setInputDir(int stick_type, bool is_act, float h, float v) {
    _ch_stick.at(stick_type) = is_act ? CH_STICK{h, v, true} : CH_STICK{};
}

// The order matters: the sticks decide the state, the state decides whether to move, and the
// character faces its new way before it steps forward.
bool PlayerKespChAI::run_under_control() {
    getInputActionPad();
    inputRun();
    inputRunAngle();
    if (_state == STATE::MOVE) runMove();
    return turn_body();
}

void PlayerKespChAI::getInputActionPad() {
    setStick(STICK_LEG, left_pad->act_state() != VornNewPad::ST::NONE, left_pad->dir().x, left_pad->dir().y);
    setStick(STICK_UPBODY, right_pad->IsPlayerCharacterActive(), right_pad->dir().x, right_pad->dir().y);
}

void PlayerKespChAI::inputRun() {
    if (_ch_stick[STICK_LEG].is_act) {
        _remain_run_tick -= _frame_tick;
        // With ticks of .02 the remaining time goes .03, .01, -.01, so the third frame is the
        // first to run.
        _cur_move_state = _remain_run_tick > 0.f ? MoveState::Walk : MoveState::Run;
    } else {
        _remain_run_tick = NEED_RUN_TIME;
        _cur_move_state = MoveState::NotMove;
    }

    if (_ch_stick[STICK_UPBODY].is_act) {
        _remain_time_until_reset_upbody_rot = NEED_TIME_FOR_RESET_UPBODY_ROT;
        // Aiming holds the player to a walk, and the wait before running starts over.
        if (_cur_move_state == MoveState::Run) {
            _cur_move_state = MoveState::Walk;
            _remain_run_tick = NEED_RUN_TIME;
        }
    } else {
        forget_aim_over_time();
    }
    apply_move_wish();
}

void PlayerKespChAI::forget_aim_over_time() {
    if (_remain_time_until_reset_upbody_rot >= 0.f) _remain_time_until_reset_upbody_rot -= _frame_tick;
    // The aim is kept for a second after the stick is let go, and longer while auto-aim is
    // seeking. Only then do the upper body and pelvis turn back to the front.
    if (_remain_time_until_reset_upbody_rot < 0.f && !auto_aim_->is_seeking()) resetUp_n_LowBodyToMoveDir();
}

void PlayerKespChAI::apply_move_wish() {
    // Run is tested first so that it can fall through: with both modes disabled it becomes Walk
    // here and CannotMove below.
    if (_cur_move_state == MoveState::Run && !move(MOVE::TYPE::RUN).is_enable) _cur_move_state = MoveState::Walk;
    if (_cur_move_state == MoveState::Walk && !move(MOVE::TYPE::WALK).is_enable) {
        _cur_move_state = MoveState::CannotMove;
        showTextCannotMove();
    }
    if (_cur_move_state == MoveState::Walk || _cur_move_state == MoveState::Run) {
        _state = STATE::MOVE;
    } else {
        setToIdle();
    }
}

void PlayerKespChAI::showTextCannotMove() {
    // This is reached on every frame of a blocked walk; the sound plays only when the notice call
    // returns true.
    if (VornUI::Instance()->pop_manager->ShowNoticeLineNoBG("ic_skill_speed_small", .01f, QvDef::CannotMove)) {
        play_sound(SoundFx::KIND::Cannot);
    }
}

void PlayerKespChAI::inputRunAngle() {
    const CH_STICK& legs = _ch_stick[STICK_LEG];
    // A stick at rest has no direction: atan2(0, 0) is 0 and would swing the character to -45
    // degrees.
    if (legs.is_act && std::hypot(legs.h, legs.v) > VALID_DIR_MAGNITUDE) {
        object().set_local_euler({0.f, yaw_of(legs), 0.f});
    }
    const CH_STICK& aim = _ch_stick[STICK_UPBODY];
    if (aim.is_act && right_pad->is_valid_min()) {
        const Vec3 angles = gun_body->euler();
        // The yaw is set in world space and read back relative to the character, so the legs must
        // have turned it already. With the character at 30 and the aim at 75, the upper body's
        // target is 45.
        gun_body->set_euler({angles.x, yaw_of(aim), angles.z});
        turn_upper_body_to_gun();
    }
}

void PlayerKespChAI::rotateAimDirection(Vec3 shoot_forward) {
    gun_body->set_forward(shoot_forward);
    turn_upper_body_to_gun();
}

void PlayerKespChAI::turn_upper_body_to_gun() { _up_body_rot.target_r.y = gun_body->local_euler().y; }

// Only the targets change; turn_body() brings the present angles round over the next frames.
void PlayerKespChAI::resetUp_n_LowBodyToMoveDir() { _up_body_rot.target_r.y = _main_body_rot.target_r.y = 0.f; }

bool PlayerKespChAI::turn_body() {
    const bool is_on_target = runUpBody_MS();
    player_kespch->setSpineRot(_up_body_rot.current_r);
    runMainBody_MS();
    player_kespch->setPelvisRot(_main_body_rot.current_r);
    return is_on_target;
}

bool PlayerKespChAI::runUpBody_MS() {
    const bool is_on_target = _up_body_rot.runRot(_frame_tick);
    // This puts the gun body back from the wished yaw to the one reached so far, so it turns
    // together with the spine.
    gun_body->set_local_euler(_up_body_rot.current_r);
    return is_on_target;
}

void PlayerKespChAI::runMainBody_MS() {
    float& pelvis = _main_body_rot.target_r.y;
    const float upper = _up_body_rot.target_r.y;
    const float twist = delta_angle(pelvis, upper);
    // The pelvis keeps its target until the twist is too large, then follows just far enough. From
    // a pelvis at 0, an upper body at 100 pulls it to 40; one at 50 leaves it alone.
    if (std::abs(twist) > MAX_TWIST) pelvis = upper - std::copysign(MAX_TWIST, twist);
    pelvis = wrap_angle(pelvis);
    _main_body_rot.runRot(_frame_tick);
}

void PlayerKespChAI::runMove() {
    if (_cur_move_state != MoveState::Walk && _cur_move_state != MoveState::Run) {
        Log::error("[NEED] coding: {}", enum_name(_cur_move_state));
        return;
    }
    // The slow-down factor is not applied here, so a slowed player needs a lower velocity through
    // setMove().
    const float speed = move(_cur_move_state == MoveState::Run ? MOVE::TYPE::RUN : MOVE::TYPE::WALK).velocity;
    // The result is not used: the gait goes on even when the step is refused.
    moveToFront(speed);
    runMoveAni(speed);
}

bool PlayerKespChAI::moveToDir(float velocity, Vec3 direction) {
    const Vec3 place = object().local_position() + direction * _frame_tick * velocity;
    // Without a callback every step is allowed; a refused one leaves the position untouched.
    if (callback_enable_move_to_coord_func && !callback_enable_move_to_coord_func(place)) return false;
    object().set_local_position(place);
    return true;
}

void PlayerKespChAI::runMoveAni(float ani_speed) {
    PlayerKespCh& body = *player_kespch;
    const bool runs = _cur_move_state == MoveState::Run;
    const Vec3 hips = normalized(flattened(body.pelvis_parts()->object().forward()));
    const float ahead = glm::dot(hips, object().forward());
    const bool has_gait = runs ? body.IsAlreadyRunning() : body.IsAlreadyWalking();
    // Nothing to do while the hips keep their angle to the path. A change between walking and
    // running gets past this even at the same angle.
    if (has_gait && std::abs(ahead - _old_fb_dot) < .001f) return;
    _old_fb_dot = ahead;

    // A gait starts at once only from a standstill; between gaits the animator's graph makes the
    // change.
    const bool now = !body.IsAlreadyMoving();
    // The value is a cosine: .5 is 60 degrees. Hips turned 40 degrees from the path give about .77
    // and walk forward, and beyond 120 degrees they walk backward.
    if (ahead > .5f) {
        runs ? body.setToRun(ani_speed, now) : body.setToWalk(ani_speed, now);
    } else if (ahead < -.5f) {
        runs ? body.setToRunBack(ani_speed, now) : body.setToWalkBack(ani_speed, now);
    } else if (glm::dot(hips, object().right()) > 0.f) {
        runs ? body.setToRunLeft(ani_speed, now) : body.setToWalkLeft(ani_speed, now);
    } else {
        runs ? body.setToRunRight(ani_speed, now) : body.setToWalkRight(ani_speed, now);
    }
}

}  // namespace vorn
