#pragma once

#include "game/characters/base/stage_ch.h"

namespace vorn {

class ADVent;
class EnemySkeletonAni;

/// The companion of the story stages. It calls out to the player from afar, talks from close by, and follows once an
/// event tells it to. The stage runner runs it.
class FantasyNPCAi : public StageCh {
    COMPONENT(FantasyNPCAi, StageCh)

    ENUM(ZI_ACT, NO_ACTIVE = -1, IDLE, PURSUIT, PURSUIT_IDLE, TALKING, FINISH_TALK, GO_DIRTY);

    static constexpr float PURSUIT_AI_TICK = 1.f;  // seconds between decisions while following
    static constexpr float _dist_PURSUIT = .35f;

    Ref<EnemySkeletonAni> ani_ctrl;
    std::vector<Ref<ADVent>> advent_list;  // a branch of the conversation replaces it
    float _check_act_r = .5f;              // the talking distance
    float _cry_check_act_r = 3.5f;         // the calling distance
    Ref<TextMesh> cry_text_mesh;           // optional: without one it never calls out
    FIELDS(ani_ctrl, advent_list, _check_act_r, _cry_check_act_r, cry_text_mesh)

    void init() override;
    void resetNow() override { _need_talk_recheck = false; }
    bool run(float tick) override;
    bool goDie(int die_type, float run_tick, int callback_code) override;

    ZI_ACT zi_act() const { return _zi_act; }
    void setPursuit() { _zi_act = ZI_ACT::PURSUIT; }
    void setPursuitIdle();
    void setGoIDLE();
    bool is_running_animation() const { return _moving_v >= MOVING_V_RUN; }

    Ref<ADVent> serachADVent(int uid) const;
    void emptyADVentList() { advent_list.clear(); }
    /// The children of that event become the whole list; an unknown uid leaves nothing to say.
    void ADVentToChild(int uid);
    bool isTalkNow(Vec3 world_position) const;
    bool isCryNow(Vec3 world_position) const;
    void excuteEvent();
    void finishTalk();
    void runTalking(float /*tick*/) {}

    /// Places the called-out line for this frame's view, once the camera has followed the hero and shaken; where it is
    /// shown on the screen, in pixels from the lower left, by its ink and outline, or nothing while no line shows. The
    /// head-up display calls it before it moves its numbers off the line.
    std::optional<Rect> keep_call_out_in_view();

private:
    void callbackJustArrivedFinalTarget(int /*code*/) override { setPursuitIdle(); }
    void callbackAniFinish_die() { _zi_act = ZI_ACT::GO_DIRTY; }
    void check_talk();
    void run_call_outs();
    void run_following();
    void decide_following();
    void hide_call_out();

    ZI_ACT _zi_act = ZI_ACT::NO_ACTIVE;
    float _cry_say_run_tick = 0.f;        // seconds that the shown line stays up
    bool _need_talk_recheck = false;      // the player must step away before the next talk
    std::optional<Vec3> _call_out_place;  // the line's own local position
};

}  // namespace vorn
