#pragma once

#include "game/characters/base/gun_ch_def.h"
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/base/gun_go.h"
#include "game/combat/target_badges.h"

namespace engine {
struct RayHit;
}

namespace vorn {

class VFMoveAI;
class VFSpreadOut;
class VoxelField;
class Weapon;

/// The base of every character. Its maker calls `setUID`, `init` and `setField` and registers it with the AI manager;
/// its owner then calls `run` each frame until `goDie`.
class GunCh : public GunGo {
    COMPONENT(GunCh, GunGo)

    ENUM(STATE, NONE, IDLE, MOVE, ATTACK, STUCK_IN, GOING_DIE, DIE);
    ENUM(CALL_REASON, UNKNOWN = -1, DIE_TO_DEAD_BOY);
    /// What holds a character in STUCK_IN.
    struct STUCK_IN_BIT_STATE {
        static constexpr int NONE = 0, PUSH_BACK = 1, FAINTING = 2;
    };
    using deldgateCommonCallback = Callback<void(CALL_REASON reason, int code)>;
    using ArrivalHook = Callback<void(int code)>;

    float check_bullet_crash_r = 1.f;    // the hit radius, in its own units
    float applyed_bullet_crash_r = 0.f;  // the same in world units
    bool is_not_use_spread_out = false;
    float height_auto_target = 2.2f;  // of the auto-aim marker, in its own units
    Ref<Object> _vx;                  // the model
    Ref<GunSTS> stats;
    std::weak_ptr<VFSpreadOut> spread_out_area;
    Ref<GunGo> main_target;

    // ---- What each kind supplies ----
    bool isShieldUp() const override { return false; }
    bool isEnableTargetting() const override { return _hostile != HOSTILE::UNKNOWN && !is_die(); }
    /// A negative distance stands for the range of the weapon, if there is one.
    void setSeeRange(float distance) override;
    GO_TYPE go_type() const override { return GO_TYPE::PEOPLE; }
    /// Once, after the object is made. Begins with `initFirst`.
    virtual void init() = 0;
    /// Back to the state in which a stage begins.
    virtual void resetNow() {}
    /// One step of play time. Always true.
    virtual bool run(float tick) = 0;
    /// Starts dying; false when it is dying or dead already. Type 0 is the plain death.
    virtual bool goDie(int die_type, float run_tick, int callback_code) = 0;
    virtual void runMove() { runMoveAI(_moving_v * _frame_tick); }
    /// True when a shot or a blow was made.
    virtual bool fireNow(int /*fire_idx*/) { return false; }
    /// Takes the pose for a weapon that has just been installed.
    virtual void setInstallAni() {}
    /// Only the player can be knocked back or stunned.
    virtual void PushBack(Vec3 direction, float power);
    virtual void BlackOut(float fainting_time);
    virtual void setMovingV(float speed) { _moving_v = speed; }

    // ---- Identity and binding ----
    GunChDef::KIND kind() const { return _kind; }
    GunChDef::AI_TYPE ai_type() const { return _ai_type; }
    Ref<VFMoveAI> move_ai() const { return _move_ai; }
    Ref<Weapon> cur_weapon() const { return _cur_weapon; }
    Ref<VoxelField> field() const { return _field; }
    int uid() const { return _uid; }
    STATE state() const { return _state; }
    void set_state(STATE state) { _state = state; }
    bool is_die() const { return _state == STATE::GOING_DIE || _state == STATE::DIE; }
    float moving_v() const { return _moving_v; }
    float frame_tick() const { return _frame_tick; }

    static int getNewUID() { return _UID_COUNT++; }
    static int getNewInBDUID() { return _INBD_UID_COUNTER++; }
    /// A negative id takes a fresh one from the AI manager.
    void setUID(int uid);
    /// The same from the series of the characters that live in buildings.
    void setInBDUID(int uid);

    void initFirst();
    void calculateRealBulletCrashRange();
    void setField(Ref<VoxelField> field, bool no_scale);
    Ref<CH_PIVOT> getChPivot(CH_PIVOT::TYPE type) const;
    void setCallbackFunc(int code, deldgateCommonCallback hook);
    void setVFCoord(float x, float y, float z) { object().set_local_position({x, y, z}); }
    /// False for a cell outside the map.
    bool setVFCoordIdx(int x_idx, int z_idx);
    std::optional<RayHit> isCrashedWithRay(const Ray& ray, float max_distance) const;

    // ---- The bar and the marker over its head, both lent by the effect manager ----
    void showHPbar3D();
    void returnHpbar3D() { badges_.return_bar(); }
    void updateHpbar3DCameraToFace();
    void showAutoTargetEff();
    void returnAutoTargetEff() { badges_.return_marker(); }
    /// Keeps the marker's size while the character's own scale changes.
    void fixScaleAutoTargetEff();

    // ---- Weapon and target ----
    void weaponRun();
    GUN_RESULT::WEAPON_INSTALL tryInstallWeapon(CH_PIVOT::TYPE pivot_type, Ref<Weapon> weapon);
    bool isInsideAttackRangeXZ(Ref<GunGo> target) const;
    /// True when `main_target` can be shot at; otherwise looks for a new one.
    bool targettingGunChXZ();
    bool fireCurrentWeaponToTarget(int weapon_code);

    // ---- Movement ----
    void setMovingV(float speed, float max_speed) { setMovingV(std::min(speed, max_speed)); }
    void setMultiplyMovingV(float factor, float max_speed) { setMovingV(_moving_v * factor, max_speed); }
    void stopHere();
    void setFinalTarget(Ref<Object> target, float radius);
    void setFinalTarget(Vec3 position, float radius, int code, ArrivalHook on_arrival);
    void setFinalTarget(int cell_idx, Vec3 position, float radius, int code, ArrivalHook on_arrival,
                        Callback<void()> on_other_cell);
    void setObstructedCallaback(int code, Callback<void(int code, int obstacle_id)> hook);
    void setNoGroundCallback(int code, Callback<void(int)> hook);
    void runMoveAI(float distance);
    void rotateToMoving();
    void rotateBodyToTargetRightNow(Vec3 world_position);

protected:
    /// Takes the character out of play; false when it is dying or dead already.
    bool setToDie();
    bool installWeapon(Ref<CH_PIVOT> pivot, Ref<Weapon> weapon);

    GunChDef::KIND _kind = GunChDef::KIND::UNKNOWN;
    GunChDef::AI_TYPE _ai_type = GunChDef::AI_TYPE::UNKNOWN;
    Ref<Weapon> _cur_weapon;
    STATE _state = STATE::NONE;
    int _stuck_in_bit_state = STUCK_IN_BIT_STATE::NONE;
    float _frame_tick = 0.f;
    float _moving_v = 0.f;  // units a second
    Ref<VoxelField> _field;

private:
    void initChPivots();
    void pickAll_AI();
    float weapon_range_world() const;

    static inline int _UID_COUNT = 0;
    static inline int _INBD_UID_COUNTER = 1000000;

    deldgateCommonCallback _common_callback_func;
    int _common_callback_code = -1;
    int _uid = -1;
    std::vector<Ref<CH_PIVOT>> ch_pivots_arr;
    Ref<BoxCollider> _collider;
    Ref<VFMoveAI> _move_ai;
    TargetBadges badges_;

    FIELDS(_kind, _ai_type, check_bullet_crash_r, is_not_use_spread_out, height_auto_target, _vx)
};

}  // namespace vorn
