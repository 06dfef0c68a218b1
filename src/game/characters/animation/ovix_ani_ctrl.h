#pragma once

#include "engine/animation/animation_clip.h"
#include "game/prelude.h"

namespace vorn {

struct AniUtil {
    /// The animator's first clip whose name contains `part_of_name`; null when there is none.
    static Asset<AnimationClip> getClipFullTime(const Animator& animator, std::string_view part_of_name);
    static std::vector<Asset<AnimationClip>> getAllClipFullTime(const Animator& animator,
                                                                std::string_view part_of_name);
};

/// Stands between a character and the animator on the same object, so that the character never names a state or a
/// parameter. It asks for a move and a kind, which picks the model's variant of it; `immediately` plays the state at
/// once and does not wait for the graph's transitions.
class OvixAniCtrl : public Component {
    COMPONENT(OvixAniCtrl, Component)

    using callbackAttackPoint = Callback<void(Ref<OvixAniCtrl> controller, int attack_kind, int remain_num)>;
    using callbackFinishFallingBack = Callback<void()>;
    using callbackFinishedAttack = Callback<void(int remain_num)>;

    callbackAttackPoint callback_attack_point_func;  // a blow lands, or a shot leaves
    callbackFinishFallingBack callback_finish_falling_back_func;
    callbackFinishedAttack callback_finished_attack;
    Ref<Animator> ani;
    FIELDS(ani)

    virtual void init() = 0;
    virtual void resetAllFlag();
    virtual void setToIdle(bool immediately, int kind) = 0;
    virtual void setToWalk(bool immediately, int kind) = 0;
    virtual void setToBackWalk(bool /*immediately*/, int /*kind*/) {}
    virtual void setToRun(bool immediately, int kind) = 0;
    virtual void setToBackRun(bool /*immediately*/, int /*kind*/) {}
    virtual void setToAttack(bool immediately, bool is_onetime, int kind) = 0;
    virtual void setToFallingBack();

protected:
    // Events of the clips.
    virtual void attackPoint(int attack_kind) = 0;
    virtual void finishFallingBack() { callback_finish_falling_back_func(); }
    virtual void finishAttack() = 0;
    void on_animation_event(std::string_view name, int value) override;

    /// Lowers every flag but `flag`, and plays `state` when `immediately`.
    void start_move(std::string_view flag, std::string_view state, bool immediately);
    /// The same, and tells the graph the kind.
    void start_move(std::string_view flag, std::string_view state, bool immediately, int kind);
    void start_attack(std::string_view state, bool immediately, bool is_onetime, int kind);
};

/// Plays a sound when the animator on its object enters a state.
class PlaySoundScript : public Component {
    COMPONENT(PlaySoundScript, Component)

    std::string state;
    Asset<AudioClip> soundClip;
    FIELDS(state, soundClip)

private:
    void on_animator_state(std::string_view entered) override;
};

}  // namespace vorn
