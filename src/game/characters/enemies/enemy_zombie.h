#pragma once

#include "game/characters/enemies/armed_enemy.h"
#include "game/characters/walking/walking_body.h"

namespace vorn {

/// Shambles up to the player and swings its right arm; the boom kind swells and explodes instead. It falls to pieces
/// when it dies, and does not burn.
class EnemyZombie : public ArmedEnemy, public WalkingBody {
    COMPONENT(EnemyZombie, ArmedEnemy)

    ENUM(SUB_KIND, NONE, BOOM);

    static constexpr float BOOM_TIME = 2.f;  // seconds of swelling
    static constexpr int ANI_R_ARM_SWING_FIN = 100, ANI_L_ARM_SWING_FIN = 101;
    static constexpr float ATT_LARGE_F = 10.f, ATT_MIDDLE_F = 6.f, ATT_SMALL_F = 2.f;

    SUB_KIND sub_kind = SUB_KIND::NONE;
    float boom_check_r = 0.f;  // world units: this close, it starts to swell
    float boom_range = 0.f;    // world units: the blast's radius, and the spread of its bones
    FIELDS(move_style, walk_ani_speed, sub_kind, boom_check_r, boom_range)

    EnemyZombie();

    void setInstallAni() override { take_weapon_pose(); }
    void BurnNow(float /*apply_damage*/) override {}
    void callbackAniFinish(int code) override;
    float getRealBoomCheckR() const { return boom_check_r * object().world_scale().x; }
    float getRealBoomRange() const { return boom_range * object().world_scale().x; }

private:
    void init_body() override;
    void show_idle(bool immediately) override;
    bool show_gait() override;
    void show_hurt(float normal_damage) override;
    void show_death(int die_type) override;
    bool run_exclusive_act(float tick) override;
    void run_on_foot(float tick) override;
    void runAttack() override;
    void runPursuitAI() override;
    void callbackJustArrivedFinalTarget(int code) override;

    void callbackArmAniFinish(int code);
    void run_hunting(float tick);
    void start_swelling();
    void run_swelling(float tick);
};

}  // namespace vorn
