/*
 * Runs stage scripts through the real runner, first as small YAML arenas with areas, gates and
 * companions, then as stage 0-3 with Wren. A test walks the player up to a companion, which opens
 * the talk, and answers by tapping the entry that carries the chosen event's uid. Pops and
 * callbacks need game time, so the helpers run the clock after they act. Results are read from the
 * mission state, from the lines on offer and from whether the player is free to play again.
 */
#include "game/characters/walking/fantasy_npc_ai.h"
#include "game/stage/events/ad_vent_kinds.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/ui/pops/qop_select_pop.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Act = ADVentArea::AREA_ACT;

class Events : public StageTest {
protected:
    /// A companion at (2, 0, 0) whose list is `first`, and a script with no area and no start event.
    void start_with_companion(const std::string& script) {
        std::string yaml = R"(with: {mission: ADVCB_CALLBACK}
children:
  runner/friend: {extends: companion, position: [2, 0, 0], FantasyNPCAi: {advent_list: [first]}}
)";
        // Each script line becomes a sibling of the companion: "first: {...}" turns into
        // "events/first: {...}". Tests still look the event up as "first". A script therefore
        // needs one whole event on each line.
        for (const std::string_view line : split_lines(script)) yaml += fmt::format("  events/{}\n", line);
        start_arena(yaml);
    }
    // Goes through a point further off, so that a player who already stands at the place leaves it
    // and arrives anew. For (2, 0, 0) that is x = 0.5 for two steps, then x = 1.7 for a second, in
    // which the talk can open.
    static void walk_up_to(Vec3 place) {
        move_player(place + axis::left * 1.5f);
        step(2);
        move_player(place + axis::left * .3f);
        run(1.f);
    }
    // Entries are matched by uid, since they carry the event's uid and not its name. The return
    // right after the tap keeps the loop from touching entries once the talk has moved on. FAIL()
    // leaves only this helper, so the calling test goes on after it.
    static void choose(std::string_view line) {
        const int uid = named<ADVent>(line)->uid();
        for (const Ref<VornSelectPrefabs> entry : Scene::find_all<VornSelectPrefabs>()) {
            if (entry->uid != uid) continue;
            tap(entry->object());
            return run(1.5f);
        }
        FAIL() << line << " is not on offer";
    }
    // All three are asked because a talk can close its pop and still leave the script running or
    // the game paused.
    static bool is_free_to_play() {
        return !Qop_Pop::TOP_POP() && !runner()->is_advent_running() && !GameControl::pause_in_game;
    }
    /// Stage 0-3 from its start, past the voice behind the gate; gives Wren, whom the player has not yet met.
    static Ref<FantasyNPCAi> start_wrens_stage() {
        load_scene("stage_0_3");
        EXPECT_TRUE(tap_until([] { return runner()->is_advent_running(); }));
        run(1.f);
        choose("a_voice");
        return runner()->searchNPC("wren").as<FantasyNPCAi>();
    }
    /// The events whose lines the open choice offers.
    static std::vector<std::string> offered() {
        std::vector<std::string> lines;
        const Ref<Qop_Pop> pop = Qop_Pop::TOP_POP();
        // An empty list stands both for no pop at all and for a pop of another kind on top, such
        // as a result.
        if (!pop || pop->pop_kind() != Qop_Pop::KIND::SELECT) return lines;
        for (const Ref<VornSelectPrefabs> entry : Scene::find_all<VornSelectPrefabs>()) {
            if (const Ref<ADVent> line = runner()->adv_manager->searchCurRunEvent(entry->uid)) {
                lines.push_back(line->object().name());
            }
        }
        return lines;
    }
};

TEST_F(Events, AnAreaFiresAgainAfterAWaitUntilItIsUsedUp) {
    start_arena(R"(with: {areas: [area]}
children:
  events/area:
    position: [3, 0, 3]
    ADVentArea: {_area_act: ACT, total_run_count: 3, linked_advent: ., check_r_go: [marker]}
    ADVentCB: {_cb_uid: 950}
    children: {marker: {position: [1, 0, 0]}})");
    const auto area = named<ADVentArea>("area");
    // This point is .9 from the centre along both x and z, which is about 1.27 away in a straight
    // line.
    const Vec3 corner_of_the_square{3.9f, 0.f, 3.9f};
    move_player(corner_of_the_square);
    // Arriving uses the first of three runs, leaving 2. The player then stands still, and between
    // 1.4 and 1.7 seconds the area fires again by itself, leaving 1.
    run(1.4f);
    EXPECT_EQ(area->remain_run_count(), 2);
    run(.3f);
    EXPECT_EQ(area->remain_run_count(), 1);
    // Leaving and coming back fires the last run within two steps, without another wait, and an
    // area with no runs left is finished.
    move_player({});
    step(2);
    move_player(corner_of_the_square);
    step(2);
    EXPECT_EQ(area->area_act(), Act::FINISHED);
}

TEST_F(Events, AGateOpensOnlyForItsKey) {
    start_arena("with: {gates: [gate]}\nchildren: {events/buildings/gate: {extends: gate, position: [2, 0, 0]}}");
    // The blue key is the wrong one: two seconds beside the gate with it must change nothing.
    runner()->addHasItem(VornItem::KIND::CLEAR_KEY_BLUE, 1);
    move_player({1.2f, 0.f, 0.f});
    run(2.f);
    EXPECT_EQ(runner()->doors[0]->door_state(), GBDoorBD::DOOR_ST::CLOSED);
    // The player is not moved again, so the gate has to notice a key that is gained while standing
    // in front of it.
    runner()->addHasItem(VornItem::KIND::CLEAR_KEY, 1);
    run(3.f);
    EXPECT_EQ(runner()->doors[0]->door_state(), GBDoorBD::DOOR_ST::OPENED);
    EXPECT_EQ(runner()->searchADVentArea(0)->area_act(), Act::FINISHED);
}

TEST_F(Events, ALineThatOffersNothingFurtherEndsTheTalk) {
    start_with_companion(R"(first: {ADVentTalk: {talk_lines_tag: WREN_HELP, _childs: [action]}}
action: {ADVentCB: {_cb_uid: 950}})");
    walk_up_to({2.f, 0.f, 0.f});
    EXPECT_TRUE(runner()->is_advent_running());
    choose("first");
    // The chosen line's one child is a callback and has no line to show. It has to run by itself,
    // and the talk must close after it instead of waiting for a choice.
    EXPECT_TRUE(named<ADVent>("action")->is_finished());
    EXPECT_TRUE(is_free_to_play());
}

TEST_F(Events, OfTwoCompanionsMetAtOnceNeitherIsLeftTalking) {
    start_arena(R"(with: {mission: ADVCB_CALLBACK}
children:
  runner/one: {extends: companion, position: [2, 0, 0], FantasyNPCAi: {advent_list: [first]}}
  runner/two: {extends: companion, position: [2, 0, 0], FantasyNPCAi: {advent_list: [second]}}
  events/first: {ADVentTalk: {talk_lines_tag: WREN_HELP}}
  events/second: {ADVentTalk: {talk_lines_tag: WREN_HELP}})");
    walk_up_to({2.f, 0.f, 0.f});
    // Both companions stand at (2, 0, 0), so one approach meets both. This choice settles the
    // second one's talk; the first must go back to waiting, or the later approach could not open
    // its talk.
    choose("second");
    // Moved out of the way, so that the next approach meets the first companion alone.
    named<FantasyNPCAi>("two")->object().set_local_position({-3.f, 0.f, 3.f});
    walk_up_to({2.f, 0.f, 0.f});
    choose("first");
    EXPECT_TRUE(named<ADVent>("first")->is_finished());
}

TEST_F(Events, AFailedCheckCanBeTriedAgain) {
    start_with_companion(
        R"(first: {ADVentCheck: {_check_type: ITEM_HAS, _target: [{go: "@item_10001", quantity: 1}], _success_list: [win]}}
win: {ADVentCB: {_cb_uid: 777}})");
    // Without the item the check fails and has no list to go on to, so play simply continues. The
    // event must stay unfinished, since the second approach runs the same one again.
    walk_up_to({2.f, 0.f, 0.f});
    EXPECT_TRUE(is_free_to_play());
    runner()->addHasItem(VornItem::KIND::CLEAR_KEY_BLUE, 1);
    walk_up_to({2.f, 0.f, 0.f});
    EXPECT_EQ(runner()->mission_state(), StageMission::STATE::SUCCESS);
}

TEST_F(Events, ABridgeLeavesItsLinesForTheNextTalk) {
    start_with_companion(R"(first: {ADVentTalk: {talk_lines_tag: WREN_WAIT, _childs: [bridge]}}
bridge: {ADVentBridge: {_childs: [again, later]}}
again: {ADVentTalk: {talk_lines_tag: WREN_AGAIN}}
later: {ADVentTalk: {talk_lines_tag: WREN_COME}})");
    walk_up_to({2.f, 0.f, 0.f});
    choose("first");
    // The bridge has two talks below it, yet nothing is offered now: it ends this talk and keeps
    // them for the next approach.
    EXPECT_EQ(offered(), std::vector<std::string>{});
    EXPECT_TRUE(is_free_to_play());
    walk_up_to({2.f, 0.f, 0.f});
    std::vector<std::string> next = offered();
    // Sorted because this test asks which lines are offered, not in what order they stand.
    std::ranges::sort(next);
    EXPECT_EQ(next, (std::vector<std::string>{"again", "later"}));
}

TEST_F(Events, AFailedCheckWithNothingToFollowOffersNoLine) {
    start_with_companion(R"(first: {ADVentTalk: {talk_lines_tag: WREN_HELP, _childs: [hello, ask]}}
hello: {ADVentTalk: {talk_lines_tag: WREN_GREETING}}
ask: {ADVentCheck: {_check_type: ITEM_HAS, _target: [{go: "@item_10001", quantity: 1}], _success_list: [win]}}
win: {ADVentCB: {_cb_uid: 777}})");
    walk_up_to({2.f, 0.f, 0.f});
    choose("first");
    // The check sits beside a line that could be offered, but its failure, with no list to follow,
    // ends the whole talk, "hello" included.
    EXPECT_EQ(offered(), std::vector<std::string>{});
    EXPECT_TRUE(is_free_to_play());
    // A companion left in TALKING would look busy although no talk is open.
    EXPECT_NE(named<FantasyNPCAi>("friend")->zi_act(), FantasyNPCAi::ZI_ACT::TALKING);
}

TEST_F(Events, TheTalkThatWinsClosesOnTheStagePage) {
    // The talk pop waits behind the result, and closes when the result has been tapped away.
    start_with_companion(R"(first: {ADVentTalk: {talk_lines_tag: WREN_HELP, _childs: [win]}}
win: {ADVentCB: {_cb_uid: 777}})");
    walk_up_to({2.f, 0.f, 0.f});
    choose("first");
    // The win follows from the chosen line itself, so the mission is already won while the talk
    // pop is still there.
    EXPECT_EQ(runner()->mission_state(), StageMission::STATE::SUCCESS);
    const auto talk_is_on_top = [] {
        return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == Qop_Pop::KIND::SELECT;
    };
    ASSERT_TRUE(tap_until(talk_is_on_top));
    // No tap is given from here on: the pop must close on its own within a second.
    ASSERT_TRUE(run_until([] { return !Qop_Pop::TOP_POP(); }, 1.f));
    EXPECT_TRUE(VornUI::Instance()->IsEqualCurOrOpenPage(VornView::TYPE::STAGE));
}

TEST_F(Events, ADyingPlayerIsNotSavedByTheScript) {
    start_with_companion("first: {ADVentCB: {_cb_uid: 777}}");
    runner()->playerHurtMax();
    // This is the callback that wins the mission in the tests above. No game time passes between
    // the fatal blow and the call, so the defeat must already count, or the script would turn it
    // into a win.
    runner()->callbackEventCB(named<ADVentCB>("first"));
    run(1.5f);
    EXPECT_EQ(runner()->mission_state(), StageMission::STATE::FAIL);
}

TEST_F(Events, WrenCanBeLeftWaitingAndFetchedLater) {
    const auto wren = start_wrens_stage();
    walk_up_to(wren->object().position());
    // The lines have to be taken in this order, as choose() fails for a line that is not on offer
    // at that moment.
    for (const char* line : {"greeting", "the_bell", "wait_here"}) choose(line);
    EXPECT_TRUE(is_free_to_play());

    walk_up_to(wren->object().position());
    for (const char* line : {"back_again", "come_along", "the_red_gate"}) choose(line);
    EXPECT_TRUE(is_free_to_play());
    EXPECT_EQ(runner()->doors[2]->door_state(), GBDoorBD::DOOR_ST::OPENED);

    const Vec3 exit = Scene::find_object("exit")->position();
    // The exit waits for both of them: the hero alone there for half a second starts nothing, and
    // the farewell comes only after Wren has been put beside him.
    move_player(exit);
    run(.5f);
    EXPECT_TRUE(is_free_to_play());
    wren->object().set_position(exit);
    run(2.5f);
    choose("farewell");
    EXPECT_EQ(runner()->mission_state(), StageMission::STATE::SUCCESS);
    EXPECT_TRUE(tap_until([] { return Scene::name() != "stage_0_3"; }));
}

TEST_F(Events, WhicheverOfWrensFirstLinesIsChosenHerStoryGoesOn) {
    // Her cry for help is offered beside her greeting; taking it must not leave her with nothing to say.
    for (const char* first : {"call_for_help", "greeting"}) {
        SCOPED_TRACE(first);
        const auto wren = start_wrens_stage();
        walk_up_to(wren->object().position());
        ASSERT_EQ(offered(), (std::vector<std::string>{"call_for_help", "greeting"}));
        choose(first);
        // Either line may end the talk or lead on within it. Walking up again covers the first
        // case, and a greeting still on offer is taken, so both ways must meet at "the_bell" as
        // the only line.
        if (offered().empty()) walk_up_to(wren->object().position());
        if (offered() == std::vector<std::string>{"greeting"}) choose("greeting");
        EXPECT_EQ(offered(), std::vector<std::string>{"the_bell"});
    }
}

TEST_F(Events, NoChoiceInWrensTalkLeavesThePlayerStuck) {
    // Every way through the talk, up to eight choices deep, each played from the start of the stage. When a choice
    // offers nothing further, the player must be free, and walking up to Wren again offers lines, or nothing because
    // she has nothing more to say.
    std::vector<std::vector<std::string>> ways{{"a_voice"}};
    int ends = 0;
    // The list works as a stack, so one way is followed to its end before its neighbours.
    // HasFailure() stops the search at the first broken way, as the ways after it would mostly
    // repeat the same failure.
    while (!ways.empty() && !HasFailure()) {
        const std::vector<std::string> way = std::move(ways.back());
        ways.pop_back();
        SCOPED_TRACE("after " + way.back() + ", choice " + std::to_string(way.size()));
        load_scene("stage_0_3");
        ASSERT_TRUE(tap_until([] { return runner()->is_advent_running(); }));
        run(1.f);
        const auto wren = runner()->searchNPC("wren").as<FantasyNPCAi>();
        for (const std::string& line : way) {
            // One way can run through several talks. When the line before closed the talk, the
            // next is on offer only after another approach.
            if (offered().empty()) walk_up_to(wren->object().position());
            choose(line);
        }
        std::vector<std::string> next = offered();
        if (next.empty()) {
            EXPECT_TRUE(is_free_to_play());
            walk_up_to(wren->object().position());
            next = offered();
            if (next.empty()) {
                EXPECT_TRUE(is_free_to_play());
                EXPECT_NE(wren->zi_act(), FantasyNPCAi::ZI_ACT::TALKING) << "Wren can never speak again";
            }
        }
        // A way ends when nothing more is offered or when it holds eight lines, "a_voice"
        // included. The limit is what stops the search if a talk leads back into itself.
        if (next.empty() || way.size() == 8) ++ends;
        if (way.size() == 8) continue;
        for (const std::string& line : next) {
            // Each line on offer gives its own copy of the way: {a_voice, greeting} with two lines
            // next becomes two ways of three lines.
            ways.push_back(way);
            ways.back().push_back(line);
        }
    }
    // Keeps the test from passing on a search that stopped early: a talk that offered nothing
    // after the voice would give just one end.
    EXPECT_GE(ends, 3);
}

}  // namespace
}  // namespace vorn
