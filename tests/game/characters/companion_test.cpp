#include "engine/render/renderer.h"
#include "game/characters/walking/fantasy_npc_ai.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

class CompanionTest : public StageTest {
protected:
    using Act = FantasyNPCAi::ZI_ACT;

    void SetUp() override {
        StageTest::SetUp();
        start_arena(R"(
children:
  runner/friend:
    extends: companion
    position: [4, 0, 4]
    FantasyNPCAi: {advent_list: [shout, greeting]}
  events/shout: {ADVentTalk: {_sub_type: 1, talk_lines_tag: GOT_CARD, remain_tick: 3, execute_run_tick: 1}}
  events/greeting: {ADVentTalk: {talk_lines_tag: GOT_CARD}})");
        companion = named<FantasyNPCAi>("friend");
    }
    bool is_calling() const { return companion->cry_text_mesh->object().is_active(); }

    Ref<FantasyNPCAi> companion;
};

TEST_F(CompanionTest, CallsOutToAPlayerInEarshotWithPausesBetween) {
    run(4);
    EXPECT_FALSE(is_calling());
    move_player({2, 0, 4});
    step(2);
    EXPECT_TRUE(is_calling());
    run(2);
    EXPECT_FALSE(is_calling());
    EXPECT_TRUE(run_until([&] { return is_calling(); }, 1.2f));
}

TEST_F(CompanionTest, TalksAgainOnlyAfterThePlayerHasSteppedAway) {
    move_player({3.6f, 0, 4});
    companion->finishTalk();
    run(.5f);
    EXPECT_EQ(companion->zi_act(), Act::IDLE);
    move_player({3, 0, 4});
    step(2);
    move_player({3.6f, 0, 4});
    step(2);
    EXPECT_EQ(companion->zi_act(), Act::TALKING);
}

TEST_F(CompanionTest, FollowsAndWaits) {
    companion->setAITarget(player());
    companion->setPursuit();
    companion->finishTalk();
    for (const Vec3& place : {Vec3(0, 0, 0), Vec3(-2, 0, 1)}) {
        move_player(place);
        run(8);
        EXPECT_EQ(companion->zi_act(), Act::PURSUIT_IDLE);
        EXPECT_LT(glm::distance(companion->object().position(), place), .5f);
    }
}

TEST_F(CompanionTest, FallsAndSinksAwayWhenItDies) {
    ASSERT_TRUE(companion->goDie(0, 1.f, 0));
    EXPECT_TRUE(run_until([&] { return companion->zi_act() == Act::GO_DIRTY; }, 3));
    EXPECT_TRUE(run_until([&] { return !companion; }, 12));
    run(.1f);  // the runner must cope with the gap in its list
}

}  // namespace
}  // namespace vorn
