/*
 * Steps a two-layer animator over exact times and checks which events fire, which state wins and
 * which layer moves the bone. Events are read from the probe's journal and poses from the arm's
 * position. The clips are so short that one step can cross events, loops and exits together.
 */
#include "engine/animation/animator.h"

#include "engine/probe.h"

namespace engine {
namespace {

class Animators : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe = make<Probe>(R"(
name: m
Probe: {}
children: {arm: {position: [0, 1, 0]}}
Animator:
  graph:
    parameters: {Idle: flag, Fall: trigger}
    layers:
      - any: [{to: fall, when: [Fall], duration: 0}]
        states:
          - name: attack
            transitions: [{to: idle, when: [Idle], exit_time: 1, duration: 0}]
            clip:
              length: 0.2
              loop: true
              smooth: false
              bones: {arm: {position: [[0, 0, 0, 0], [0.1, 1, 0, 0]]}}
              events: [{time: 0.05, name: hit}, {time: 0.19, name: done}]
          - {name: idle}
          - {name: fall}
      - states:
          - {name: empty}
          - name: flinch
            clip: {length: 0.1, bones: {arm: {position: [[0, 0, 0, 5]]}}}
            transitions: [{to: empty, exit_time: 1, duration: 0}])");
        // Update entries would bury the animation events. The step below lets the start-up hooks
        // run, and emptying the journal drops them.
        probe->notes_updates = false;
        animator = probe->object().get<Animator>();
        arm = probe->object().child(0);
        step(1, .01f);
        Probe::take_journal();
    }

    Ref<Probe> probe;
    Ref<Animator> animator;
    Ref<Object> arm;
};

TEST_F(Animators, EventsFireOncePerPassAcrossALargeStepAndBeforeAnExit) {
    // The step outlasts the 0.2 s clip: hit at 0.05, done at 0.19, and hit again at 0.25 in the
    // second pass.
    step(1, .3f);
    EXPECT_EQ(Probe::take_journal(), "m.hit m.done m.hit ");
    animator->set_bool("Idle", true);
    // Done falls at 0.39 and the exit at 0.4, the end of the second pass, so the hit at 0.45 is
    // not reached.
    step(1, .3f);
    EXPECT_EQ(Probe::take_journal(), "m.done ");
    EXPECT_EQ(animator->current_state(), "idle");
}

TEST_F(Animators, ATriggerWinsOverAPlayedStateAndSilencesTheOneBeingLeft) {
    // Raised inside the first hit, the trigger cuts off the rest of that step's events. It is
    // still pending when attack is played, so the next step goes to fall without another hit.
    probe->react = [&](auto) { animator->set_trigger("Fall"); };
    step(1, .3f);
    animator->play("attack");
    step(1, .3f);
    EXPECT_EQ(Probe::take_journal(), "m.hit ");
    EXPECT_EQ(animator->current_state(), "fall");
    EXPECT_FALSE(animator->get_bool("Fall"));
}

TEST_F(Animators, PlayRestartsAndAnUpperLayerOverridesUntilItIsEmpty) {
    animator->play("attack", 0, 0.f);
    step(1, .05f);
    EXPECT_TRUE(is_near(arm->local_position(), {.5f, 1, 0}));
    animator->play("flinch", -1, 0.f);
    step(1, .05f);
    // Flinch's key has x 0 and z 5. Its layer replaces the attack's x instead of adding to it,
    // while y 1 comes from the arm's rest position.
    EXPECT_TRUE(is_near(arm->local_position(), {0, 1, 5}));
    step(1, .06f);
    // Flinch has ended at 0.1 s. Attack is at 0.16, on its way from the last key back to the
    // first: 1 - 0.06 / 0.1 = 0.4.
    EXPECT_TRUE(is_near(arm->local_position(), {.4f, 1, 0}));
}

}  // namespace
}  // namespace engine
