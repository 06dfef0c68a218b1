#pragma once

#include "game/characters/animation/ovix_ani_ctrl.h"

namespace vorn {

/// The controller of the skeletons, the bomber and the companion. Asking again for the move that it shows does
/// nothing, so a character may ask at every decision. Hit reactions play on layer 1, over any move.
class EnemySkeletonAni : public OvixAniCtrl {
    COMPONENT(EnemySkeletonAni, OvixAniCtrl)

    ENUM(AniState, None, Idle, Die, WalkForward, RunForward);
    ENUM(IDLE_TYPE, UNKNOWN = -1, IDLE_NORMAL, IDLE_SPEAR, IDLE_WARRIOR, IDLE_KNIGHT, IDLE_HAMMER, IDLE_SORCERESS,
         IDLE_ARCHERY, IDLE_ARMED, IDLE_WIZARD, IDLE_REALZOMBIE);

    static constexpr int WALK_MAN = 0, WALK_STRAFE_FORWARD = 1, WALK_ZB = 2, WALK_HAMMER = 3, WALK_KNIGHT = 4,
                         WALK_WARRIOR = 5, WALK_SORCER_FLY = 6, WALK_ARCHER = 7, WALK_ARMED = 8, WALK_CAST = 9,
                         WALK_RZ0 = 10;
    static constexpr int RUN_NORMAL = 0, RUN_FAT = 1, RUN_SPEAR = 2, RUN_HAMMER = 3, RUN_KNIGHT = 4, RUN_WARRIOR = 5,
                         RUN_SORCER_FLY = 6, RUN_ARCHER = 7, RUN_ARMED = 8, RUN_CAST = 9, RUN_RZ0 = 10;
    static constexpr int ATT_NORMAL = 0, ATT_DOUBLE = 1, ATT_ARCHER_A2 = 2, ATT_SPEAR = 3, ATT_KNIGHT = 4,
                         ATT_HAMMER = 5, ATT_SORCER = 6, ATT_ARCHER_A3 = 7, ATT_ARCHER_A6 = 8, ATT_WIZARD_A0 = 9,
                         ATT_ARMED_DUAL = 10, ATT_CAST_0 = 11, ATT_RZ0 = 12, ATT_RZ1 = 13;

    // The model's own kinds, for callers that give none.
    IDLE_TYPE set_idle_type = IDLE_TYPE::IDLE_NORMAL;
    int ANI_ASSIGN_WALK = WALK_ZB;
    int ANI_ASSIGN_RUN = RUN_NORMAL;
    int ANI_ASSIGN_ATT_DEFAULT = ATT_NORMAL;
    FIELDS(set_idle_type, ANI_ASSIGN_WALK, ANI_ASSIGN_RUN, ANI_ASSIGN_ATT_DEFAULT)

    void init() override;
    void resetAllFlag() override;
    /// A negative kind is the model's own.
    void setToIdle(bool immediately, int kind) override;

    void setToWalk(bool immediately) { setToWalk(immediately, ANI_ASSIGN_WALK); }
    void setToWalk(bool immediately, int kind) override { set_gait(AniState::WalkForward, immediately, kind, {}); }
    void setToWalk(bool immediately, float speed) { setToWalk(immediately, ANI_ASSIGN_WALK, speed); }
    void setToWalk(bool immediately, int kind, float speed) {
        set_gait(AniState::WalkForward, immediately, kind, speed);
    }
    void setToRun(bool immediately) { setToRun(immediately, ANI_ASSIGN_RUN); }
    void setToRun(bool immediately, int kind) override { set_gait(AniState::RunForward, immediately, kind, {}); }
    void setToRun(bool immediately, float speed) { setToRun(immediately, ANI_ASSIGN_RUN, speed); }
    void setToRun(bool immediately, int kind, float speed) { set_gait(AniState::RunForward, immediately, kind, speed); }

    void setToAttack(bool immediately, bool is_onetime, int kind) override;
    void setToAttack(bool immediately, bool is_onetime) {
        setToAttack(immediately, is_onetime, ANI_ASSIGN_ATT_DEFAULT);
    }
    /// Plays the attack `loop_num` times, each pass taking `attack_time` seconds.
    void setToAttack(bool immediately, int loop_num, int kind, float attack_time);
    void setToAttack(bool immediately, int loop_num, float attack_time) {
        setToAttack(immediately, loop_num, ANI_ASSIGN_ATT_DEFAULT, attack_time);
    }

    void setToFallingBack() override;
    void fall_back(callbackFinishFallingBack on_fallen);

    /// The reaction that suits a hit of that fraction of the full hit points.
    void show_hit(float normal_damage);
    void setAttackedLarge() { play_reaction("Atd_L"); }
    void setAttackedMiddle() { play_reaction("Atd_M"); }
    void setAttackedSmall() { play_reaction("Atd_S"); }
    void finishAttacked();
    void setLoop(bool loop);

    bool IsAlreadyWalking() const { return _ani_state == AniState::WalkForward; }
    bool IsAlreadyRunning() const { return _ani_state == AniState::RunForward; }
    bool IsAlreadyMoving() const { return IsAlreadyWalking() || IsAlreadyRunning(); }

private:
    void attackPoint(int attack_kind) override;
    void finishAttack() override { callback_finished_attack(_remain_attack_num); }
    void on_animation_event(std::string_view name, int value) override;

    /// Without a speed it plays at 1, and is not restarted for playing at another.
    void set_gait(AniState gait, bool immediately, int kind, std::optional<float> speed);
    void find_attack_clip(std::string_view part_of_name);
    void play_reaction(std::string_view state);

    AniState _ani_state = AniState::None;
    int _seted_idle_type = -1;
    Asset<AnimationClip> attack_clip;  // that of the first timed attack; it times all later ones too
    float _total_time_attack_clips = 0.f;
    int _remain_attack_num = 0;
};

}  // namespace vorn
