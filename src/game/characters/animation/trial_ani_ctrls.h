#pragma once

#include "game/characters/animation/ovix_ani_ctrl.h"

// For trying a model's animator with the mouse, outside the game. They log what its clips report.
namespace vorn {

class TrialAniCtrl : public OvixAniCtrl {
    COMPONENT(TrialAniCtrl, OvixAniCtrl)

protected:
    /// `falling_back_label` goes before the object's name in the line for the end of the fall.
    void install_logging_hooks(std::string falling_back_label);

private:
    void attackPoint(int attack_kind) override;
    void finishFallingBack() override;
    void finishAttack() override;
};

/// For the graphs of EnemySkeletonAni. The left button walks, the right one runs, and A attacks.
class VornAniCtrl_00 : public TrialAniCtrl {
    COMPONENT(VornAniCtrl_00, TrialAniCtrl)

    ENUM(IDLE_TYPE, UNKNOWN = -1, IDLE_NORMAL, IDLE_SPEAR, IDLE_WARRIOR, IDLE_KNIGHT, IDLE_HAMMER, IDLE_SORCERESS);

    // The kinds are numbered as EnemySkeletonAni's, and end at these.
    static constexpr int WALK_SORCER_FLY = 6, RUN_ARCHER = 7, ATT_SORCER = 6;
    static constexpr int ATT_ARCHER_SHOT = 2;

    IDLE_TYPE set_idle_type = IDLE_TYPE::IDLE_NORMAL;
    int ANI_ASSIGN_WALK = 2;
    int ANI_ASSIGN_RUN = 0;
    int ANI_ASSIGN_ATT_DEFAULT = 0;
    FIELDS(set_idle_type, ANI_ASSIGN_WALK, ANI_ASSIGN_RUN, ANI_ASSIGN_ATT_DEFAULT)

    void init() override;
    void setToIdle(bool immediately, int kind) override;
    void setToWalk(bool immediately, int kind) override;
    void setToRun(bool immediately, int kind) override;
    void setToAttack(bool immediately, bool is_onetime, int kind) override;

private:
    void on_create() override { init(); }
    void on_update() override;

    int _seted_idle_type = -1;
};

/// For a graph with plainly named states. The left button walks and the right one attacks.
class SkullAniCtrl_00 : public TrialAniCtrl {
    COMPONENT(SkullAniCtrl_00, TrialAniCtrl)

    static constexpr int RUN_NORMAL = 0, WALK_SLOW = 0, WALK_STRAFE_FORWARD = 1;
    static constexpr int ATT_NORMAL = 0, ATT_DOUBLE = 1, ATT_ARCHER_SHOT = 2, ATT_SPEAR_ATTACK = 3;

    void init() override { resetAllFlag(); }
    void setToIdle(bool immediately, int /*kind*/) override { start_move("Idle", "Idle", immediately); }
    void setToWalk(bool immediately, int kind) override;
    void setToBackWalk(bool immediately, int /*kind*/) override { start_move("BackWalk", "BackWalk", immediately); }
    void setToRun(bool immediately, int /*kind*/) override { start_move("Run", "Run", immediately); }
    void setToBackRun(bool immediately, int /*kind*/) override { start_move("BackRun", "BackRun", immediately); }
    void setToAttack(bool immediately, bool is_onetime, int kind) override;
    void setToFallingBack() override;

private:
    void on_start() override { install_logging_hooks("in_ani_ctrl : "); }
    void on_update() override;
};

/// Plays one attack while the left button is held.
class Tsss : public Component {
    COMPONENT(Tsss, Component)

private:
    void on_create() override;
    void on_update() override;
    void on_animation_event(std::string_view name, int value) override;

    Ref<Animator> _ani;
};

}  // namespace vorn
