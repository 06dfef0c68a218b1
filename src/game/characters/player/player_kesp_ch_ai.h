#pragma once

#include "game/characters/base/debuff_list.h"
#include "game/characters/base/gun_ch.h"
#include "game/characters/player/kesp_arms.h"

namespace vorn {

class AutoAim;
class BodyCollision;
class FlashOutEffect;
class PlayerKespCh;
class VornNewPad;
class VornWeapon;

/// The player's character: turns the two sticks into walking, aiming and firing. There is one for the whole run. The
/// hub owns it and makes its bullets; the stage runner lends it the pads and runs it.
class PlayerKespChAI : public GunCh {
    COMPONENT(PlayerKespChAI, GunCh)

    ENUM(INPUT_TYPE, FPS, ACTION_PAD);
    ENUM(MoveState, Unknown, NotMove, Walk, Run, CannotMove);

    static constexpr int STICK_UPBODY = 0, STICK_LEG = 1, STICK_MAX = 2;
    static constexpr float NEED_RUN_TIME = .05f;  // seconds of walking before it runs
    static constexpr float NEED_TIME_FOR_RESET_UPBODY_ROT = 1.f;
    static constexpr float VALID_DIR_MAGNITUDE = .002f;

    struct CH_STICK {
        float h = 0.f, v = 0.f;
        bool is_act = false;

        void resetAll() { *this = {}; }
    };
    struct MOVE {
        ENUM(TYPE, UNKNOWN = -1, WALK, RUN, MAX);

        TYPE type = TYPE::UNKNOWN;
        bool is_enable = true;
        float velocity = 0.f, max_velocity = 1.f;
        float accelate = 0.f, max_accelate = 1.f;  // kept, but movement has no acceleration

        void resetAll() { velocity = accelate = 0.f; }
        void setMaxVelociy(float value) { max_velocity = value; }
        void setVelociy(float value) { velocity = std::min(value, max_velocity); }
        void setMaxAccelate(float value) { max_accelate = value; }
        void setAccelate(float value) { accelate = std::min(value, max_accelate); }
    };
    /// A yaw that turns toward its target.
    struct Rot {
        Vec3 target_r, current_r;
        float v = 720.f;  // degrees a second

        void resetAll() { target_r = current_r = {}; }
        /// True once it is on target.
        bool runRot(float tick);
    };

    /// False refuses the step.
    using callbackEnableMoveToCoord = Callback<bool(Vec3 local_position)>;
    /// True means that the bullets are used up.
    using callbackEnableBullet = Callback<bool()>;
    using callbackDeBuffSlowDownChanged = Callback<void()>;
    using callbackShowNow = Callback<void(Vec3 world_shot_point, Vec3 world_forward)>;
    using callbackDieFinish = Callback<void()>;
    using callbackReloadSound = Callback<void(float reloading_time)>;
    using callbackReload_Finished = Callback<void()>;
    using callbackShowTextNoBullet = Callback<void()>;

    Ref<Object> fps_cam;  // the anchor of the first-person camera
    INPUT_TYPE input_type = INPUT_TYPE::ACTION_PAD;
    Ref<VornNewPad> left_pad, right_pad;
    Ref<Object> gun_body;  // turns to the aim; holds the aim indicators and the body collision
    Ref<Object> aim_wide_manual_template;
    Ref<BodyCollision> body_collision_template;
    bool auto_target = true;  // whether the weapon's bullets may seek a target
    Ref<PlayerKespCh> player_kespch;
    Ref<FlashOutEffect> flash_out_eff;  // the tint of being slowed
    FIELDS(fps_cam, input_type, gun_body, aim_wide_manual_template, body_collision_template, auto_target, player_kespch,
           flash_out_eff)

    callbackEnableMoveToCoord callback_enable_move_to_coord_func;
    callbackEnableBullet callback_Is_No_bullet;
    callbackDeBuffSlowDownChanged callback_debuff_slowdown_changed_func;
    callbackShowNow callback_shot_now_func;
    callbackDieFinish callback_die_finish_func;
    callbackReloadSound callback_reload_sound_and_visual;
    callbackReload_Finished callback_reload_finished;
    callbackShowTextNoBullet callback_showTextNoBullet;

    PlayerKespChAI();
    ~PlayerKespChAI() override;

    void init() override;
    void resetNow() override;
    bool run(float tick) override;
    /// Leaves a ragdoll in its place, and reports the death after `run_tick` seconds.
    bool goDie(int die_type, float run_tick, int callback_code) override;
    void runMove() override;
    bool fireNow(int fire_idx) override;
    void PushBack(Vec3 direction, float power) override;
    void BlackOut(float fainting_time) override;
    /// The step of the lobby, which only keeps the pose alive.
    void top_run(float tick);

    bool ChangeWeaponItem(Ref<VornWeapon> weapon_item);
    void setMove(MOVE::TYPE type, bool enable, float max_v, float v, float max_a, float a);
    const MOVE& move(MOVE::TYPE type) const { return _move.at(to_int(type)); }
    MoveState move_state() const { return _cur_move_state; }
    /// A released stick stores no direction. Unknown sticks are ignored.
    void setStick(int stick_type, bool is_act, float h, float v);
    void setInputDir(int stick_type, bool is_act, float h, float v);

    /// 1 is not slowed.
    float GetSlowDownFactor() const { return _debuff_slow_down_factor; }
    void SetSlowDownFactor(float factor);
    void SetSlowDownFactor(float factor, Color tint);
    void SlowDownNow(float multiply_value_by_bullet);
    std::shared_ptr<VornDebuff> searchDebuff(VornDebuff::KIND kind) const { return _debuff_list.search(kind); }
    Ref<Object> GetDebuffPivot(VornDebuff::KIND kind) const;

    void createBodyCollision();
    void destroyBodyCollision();

    /// The wide indicator is for weapons without an aim line of their own.
    void showManualAimLine();
    void hideManualAimLine();
    void create_aim_wide_manual();
    void destroy_aim_wide_manual();
    bool create_aim_line(Ref<Object> line_template);
    void destory_aim_line();

    /// Points the gun body, and makes the upper body turn after it.
    void rotateAimDirection(Vec3 shoot_forward);

private:
    /// True when the upper body is on target.
    bool run_under_control();
    void getInputActionPad();
    void inputRun();
    void apply_move_wish();
    void forget_aim_over_time();
    void inputRunAngle();
    bool turn_body();
    void turn_upper_body_to_gun();
    bool runUpBody_MS();
    void runMainBody_MS();
    void resetUp_n_LowBodyToMoveDir();
    void initMOVEAndStick();
    void resetMOVEAndStick();
    void reset_control();
    bool setToIdle();
    void showTextCannotMove();
    bool moveToFront(float velocity) { return moveToDir(velocity, object().forward()); }
    bool moveToDir(float velocity, Vec3 direction);
    void runMoveAni(float ani_speed);

    void aim_and_fire(bool is_auto_aim, bool is_upbody_to_target);
    void callbackshotNow(KespArms::ANI_KIND kind, Vec3 world_shot_point, Vec3 world_forward);
    void callbackReloadWeapon(Ref<Weapon> weapon, float reloading_time);
    void callbackReloadFinished() { callback_reload_finished(); }

    void debuffRun(float tick);
    void runPushBack(float tick);
    void runBlackOut(float tick);
    /// Ends those holds, and stands idle when no other is left.
    void release(int stuck_bits);
    void runGoingDie(float tick);
    void createRagDoll();
    void die_ani_finished();

    MoveState _cur_move_state = MoveState::Unknown;
    std::array<CH_STICK, STICK_MAX> _ch_stick;
    std::array<MOVE, 2> _move;
    Rot _up_body_rot;    // relative to the character, which faces the way it moves
    Rot _main_body_rot;  // of the pelvis
    float _remain_time_until_reset_upbody_rot = 0.f;
    float _remain_run_tick = NEED_RUN_TIME;
    float _old_fb_dot = 0.f;

    bool _fire_only_poped = false;  // a rocket leaves when the stick is let go
    std::unique_ptr<AutoAim> auto_aim_;
    Ref<Object> _inst_aim_wide_manual;
    Ref<Renderer> _render_aim_wide_manual;
    Ref<Object> _inst_aim_line;

    DebuffList _debuff_list;
    float _debuff_slow_down_factor = 1.f;
    float _time_pushback = 0.f;
    Vec3 _dir_pushback;
    float _time_fainting = 0.f;
    Ref<Object> _loop_fainting_Effect;
    Ref<BodyCollision> _body_collision;
    float _remain_die_tick = 0.f;
    Ref<PlayerKespChAI> _clone;  // the ragdoll
};

}  // namespace vorn
