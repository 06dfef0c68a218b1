/*
 * Drives objects frame by frame with `step` and checks what they did, mostly through the journal
 * in which each `Probe` notes its hooks. `take_journal` also empties that journal, so an expected
 * string covers just what happened since the last call, and some tests call it merely to drop the
 * noise of the setup. Other tests follow callbacks, routines, scene loads and copies across the
 * frame in which objects come or go. The `Transforms` tests at the end use the same fixture for
 * rotation and parenting.
 */
#include "engine/probe.h"

namespace engine {
namespace {

using LifeCycle = EngineTest;

// Creation goes from parent to child, as a before c shows; b comes ahead of its parent only
// because it holds an EarlyProbe. The disabled c is created but neither enabled nor started.
TEST_F(LifeCycle, HooksComeInOrderAndPriorityGoesFirst) {
    const auto root = make("{name: a, Probe: {}, children: {b: {EarlyProbe: {}}, c: {Probe: {enabled: false}}}}");
    EXPECT_EQ(Probe::take_journal(), "b.create b.enable a.create a.enable c.create ");
    step();
    EXPECT_EQ(Probe::take_journal(), "b.start a.start b.update a.update ");

    root->find_child("c")->get<Probe>()->set_enabled(true);
    // Off and on again within one frame gives both hooks, yet no second start for a. c, enabled
    // for the first time, starts before any update of that frame.
    root->get<Probe>()->set_enabled(false);
    root->get<Probe>()->set_enabled(true);
    step();
    EXPECT_EQ(Probe::take_journal(), "c.enable a.disable a.enable c.start b.update a.update c.update ");
}

// A destroyed object still gets its update in the current frame and goes at the end of it, parent
// before child. Moving bar out from the destroy hook of box is early enough to save it.
TEST_F(LifeCycle, DestroyWaitsForTheFrameEndAndLetsAHookSaveAChild) {
    const auto box = make("{name: box, Probe: {}, children: {bar: {}, lid: {Probe: {}}}}");
    const auto bar = box->find_child("bar"), lid = box->find_child("lid");
    box->get<Probe>()->react = [&](auto hook) {
        if (hook == "destroy") bar->set_parent(nullptr);
    };
    int calls = 0;
    const Callback<void()> hook{box->get<Probe>(), [&] { ++calls; }};
    step();
    Probe::take_journal();

    destroy(box);
    // Asking twice must not run the hooks twice.
    destroy(box);
    // The owner still lives until the frame ends, so this call counts; the one after the step does
    // not.
    hook();
    step();
    hook();
    EXPECT_EQ(Probe::take_journal(), "box.update lid.update box.disable box.destroy lid.disable lid.destroy ");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bar && bar->is_active());
    // A reference that checked only whether its slot is in use would now take a new object for the
    // old one.
    for (int i = 0; i < 8; ++i) Object::create();  // takes the freed slots
    EXPECT_FALSE(box || lid || hook);
}

TEST_F(LifeCycle, ACallbackMayReplaceItselfWhileItRuns) {
    Callback<std::string()> hook;
    // The assignment inside drops the callable that is running, and the captured string is read
    // after it. At 64 characters the string lies on the heap in the usual libraries, so freeing it
    // too early would show. An emptied callback then returns a default value, here "".
    hook = decltype(hook)::unowned([&hook, captured = std::string(64, 'x')] {
        hook = nullptr;
        return captured;
    });
    EXPECT_EQ(hook().size(), 64u);
    EXPECT_EQ(hook(), "");
}

// The fault cuts short only a's own call: b still updates, and a is called again in the next
// frame. Two frames with the same fault leave one entry in the log.
TEST_F(LifeCycle, AFaultEndsOneCallAndIsReportedOnce) {
    const auto first = make<Probe>("{name: a, Probe: {}, children: {b: {Probe: {}}}}");
    step();
    first->react = [&](auto) { first->partner->note("never"); };
    Probe::take_journal();
    step(2);
    EXPECT_EQ(Probe::take_journal(), "a.update b.update a.update b.update ");
    EXPECT_EQ(Log::faults(), std::vector<std::string>{"Probe on 'a' (update): followed an empty reference"});
    // The lambda ignores which hook calls it, so it is taken off before the faults are cleared, or
    // a later hook could add another.
    first->react = nullptr;
    Log::clear_faults();
}

// Counts once on entry and again after each second waited. The coroutine keeps the reference, so
// the integer must outlive it.
Routine count_seconds(int& count) {
    while (true) {
        ++count;
        co_await wait_seconds(1.f);
    }
}

// The routine runs to its first wait as soon as it starts, hence 1. The second is over on the 60th
// step, even though the probe is disabled; deactivating ends the routine, and activating again
// does not bring it back.
TEST_F(LifeCycle, ARoutineOutlivesDisablingButNotDeactivation) {
    const auto probe = make<Probe>("Probe: {}");
    int count = 0;
    probe->start_routine(count_seconds(count));
    EXPECT_EQ(count, 1);
    probe->set_enabled(false);
    step(59);
    EXPECT_EQ(count, 1);
    step();
    EXPECT_EQ(count, 2);
    probe->object().set_active(false);
    probe->object().set_active(true);
    run(3.f);
    EXPECT_EQ(count, 2);
}

// An EarlyProbe counts as a Probe too, so b, which has both, appears twice among the probes. The
// inactive c and g are left out.
TEST_F(LifeCycle, OneWalkFindsEachClassAsASearchForItAlone) {
    make(
        "{name: a, Probe: {}, children: {b: {EarlyProbe: {}, Probe: {}}, c: {active: false, Probe: {}},"
        " d: {children: {e: {EarlyProbe: {}}}}}}");
    make("{name: f, EarlyProbe: {}}");
    make("{name: g, active: false, EarlyProbe: {}}");
    const auto names = [](const auto& found) {
        std::string joined;
        for (const auto& each : found) joined += each->object().name() + " ";
        return joined;
    };
    std::vector<Ref<Probe>> probes;
    std::vector<Ref<EarlyProbe>> early;
    Scene::find_each(probes, early);
    EXPECT_EQ(names(probes), "a b b e f ");
    EXPECT_EQ(names(early), "b e f ");
    EXPECT_EQ(names(probes), names(Scene::find_all<Probe>()));
    EXPECT_EQ(names(early), names(Scene::find_all<EarlyProbe>()));
}

TEST_F(LifeCycle, AKeptObjectSurvivesALoadUnderAnyParent) {
    define("scenes", "{one: {children: {field: {}}}, two: {children: {camp: {Probe: {}}}}}");
    load_scene("one");
    const auto hero = Object::create("hero"), field = Scene::find_object("field");
    hero->keep_across_scenes();
    hero->set_parent(field);
    // Only asks for the change: the name stays "one" until the next step. There field goes with
    // its scene, while hero, though its child, stays.
    Scene::load("two");
    EXPECT_EQ(Scene::name(), "one");
    step();
    EXPECT_FALSE(field);
    EXPECT_TRUE(hero && hero->is_active());
    EXPECT_TRUE(Scene::find<Probe>());
}

TEST_F(LifeCycle, ACopyTakesCurrentValuesAndRemapsInnerReferences) {
    define("templates", R"(
outside: {}
squad:
  Probe: {partner: member, links: [{number: 1, target: member}, {target: "@outside"}]}
  children: {member: {Probe: {partner: ..}}})");
    const auto source = find_template("squad")->get<Probe>();
    // Changed on the template after it was read, so the copy shows whether current values are
    // taken or those in the text.
    source->mood = Probe::Mood::wild;
    step();
    // A template gets no hooks and is not found in the scene.
    EXPECT_EQ(Probe::take_journal(), "");
    EXPECT_FALSE(Scene::find<Probe>());

    const auto copy = instantiate(source);
    const auto member = copy->object().find_child("member");
    EXPECT_EQ(copy->object().name(), "squad(Clone)");
    EXPECT_EQ(copy->mood, Probe::Mood::wild);
    // References within the copied tree lead to the copy's own objects, while the one to outside
    // still leads to the template.
    EXPECT_TRUE(copy->partner == member->get<Probe>() && copy->partner->partner == copy);
    EXPECT_TRUE(copy->links[0].target == member && copy->links[1].target == find_template("outside"));
    copy->links[0].number = 2;
    EXPECT_EQ(source->links[0].number, 1);
    // Copied alone, member has its partner outside the copied part, so the reference stays on the
    // first copy.
    EXPECT_TRUE(instantiate(member)->get<Probe>()->partner == copy);
}

using Transforms = EngineTest;

// A positive pitch turns forward downwards: y is -sin 44 = -.695. Angles read back between 0 and
// 360, so -46 becomes 314.
TEST_F(Transforms, EulerAnglesAreLeftHandedAndReadBackWrapped) {
    const auto object = make("rotation: [44, -46, -3]");
    EXPECT_TRUE(is_near(object->forward(), {-.517f, -.695f, .5f}, 2e-3f));
    EXPECT_TRUE(is_near(object->euler(), {44, 314, 357}));
    object->set_euler({0, 0, 200});
    EXPECT_TRUE(is_near(object->euler(), {0, 0, 200}));
    object->set_forward(axis::down);
    // A zero vector has no direction and must leave the rotation as it was, looking down at a
    // pitch of 90.
    object->set_forward(Vec3(0.f));
    EXPECT_TRUE(is_near(object->euler(), {90, 0, 0}, .05f));
    // Opposite directions leave the axis of the turn open; a quarter turn has to pass through
    // right.
    EXPECT_TRUE(is_near(rotate_towards(axis::forward, axis::back, pi / 2), axis::right));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndSurvivesZeroScale) {
    const auto parent = make("{position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 3, -4]}");
    const auto child = make("{position: [5, 5, 5], scale: 0.5}");
    child->set_parent(parent);
    EXPECT_TRUE(is_near(child->position(), Vec3(5.f)));
    EXPECT_TRUE(is_near(child->world_scale(), Vec3(.5f)));
    EXPECT_TRUE(is_near(child->forward(), axis::forward));

    const auto flat = make("scale: [1, 0, 1]");
    child->set_parent(flat);
    // Under a y scale of 0 no local y can reach a world y of 1. The x and z are still met and y
    // ends as 0, which shows once the parent's scale is 1.
    child->set_position({1, 1, 1});
    flat->set_local_scale(1.f);
    EXPECT_TRUE(is_near(child->position(), {1, 0, 1}));
    // Dividing by the zero scale would leave an infinity or NaN, and storing 0 instead would
    // flatten the child for good.
    EXPECT_TRUE(is_finite(child->world_scale()) && child->world_scale().y != 0.f);
}

}  // namespace
}  // namespace engine
