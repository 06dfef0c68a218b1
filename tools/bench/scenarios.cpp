#include "bench/scenarios.h"

#include <unistd.h>

#include <fstream>

#include "app/launch.h"
#include "bench/battle.h"
#include "bench/timing.h"
#include "engine/audio/audio.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace bench {
namespace {

using playtest::Driver;

struct Run {
    Driver driver{first_scene};
    double launched_at_ms = 0.;
};

double resident_mebibytes() {
    double mapped_pages = 0., resident_pages = 0.;
    std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
    return resident_pages * getpagesize() / (1 << 20);
}

std::vector<double> time_frames(Battle& battle, int count, const auto& frame) {
    std::vector<double> times;
    while (std::ssize(times) < count) {
        battle.keep_going();
        times.push_back(milliseconds_of(frame));
    }
    return times;
}

Figures undrawn_battle(Driver& driver, int enemy_count) {
    Battle battle(driver, enemy_count);
    const auto times = time_frames(battle, 2400, [&] { driver.step(); });
    battle.require_kills();
    return {{"median_ms", median(times)}, {"p99_ms", percentile(times, 99)}};
}

/// Draws the title and the lobby first, as a player would have: what they leave behind counts as memory.
Figures drawn_battle(Driver& driver, int quality) {
    Graphics::pin_quality(quality);
    Audio::open(Audio::Output::loopback);
    Window& window = driver.window();
    for (const char* scene : {first_scene, "vorn_top_menu"}) {
        driver.load_scene(scene);
        driver.run(1., {}, [&] { window.draw(); });
    }
    Battle battle(driver, 30);
    int draw_calls = 0;
    const auto times = time_frames(battle, 300, [&] {
        driver.step();
        window.draw();
        draw_calls = std::max(draw_calls, window.draw_calls());
    });
    return {{"first_ms", times.front()},
            {"median_ms", median(times)},
            {"draw_calls", draw_calls},
            {"resident_mib", resident_mebibytes()}};
}

/// The steps of the game's own main(), offscreen and at the quality that it picks for software drawing.
Figures launch(Run& run) {
    Graphics::pin_quality(1);
    Content::verify();
    Window& window = run.driver.window();
    Audio::open(Audio::Output::loopback);
    run.driver.boot();
    window.draw();
    return {{"seconds", (now_ms() - run.launched_at_ms) / 1000.}};
}

/// A stage builds itself in its first frames, so these count as loading.
Figures scene_loads(Run& run) {
    run.driver.boot();
    double slowest = 0.;
    for (const std::string& scene : Content::document_names("scenes")) {
        slowest = std::max(slowest, milliseconds_of([&] {
                               run.driver.load_scene(scene);
                               run.driver.run(3 * run.driver.frame_seconds);
                           }));
    }
    return {{"slowest_ms", slowest}};
}

Ref<Object> make_prop(Ref<Object> parent) {
    const Ref<Object> prop = Object::create("prop");
    prop->add<MeshRenderer>();
    prop->set_parent(parent);
    return prop;
}

Figures idle_objects(Run&) {
    Driver driver("");
    for (int count = 0; count < 10'000; ++count) make_prop(nullptr);
    std::vector<double> times(1000);
    for (double& time : times) time = milliseconds_of([&] { driver.step(); });
    return {{"median_ms", median(times)}};
}

Figures template_copies(Run&) {
    Driver driver("");
    std::vector<Ref<Object>> tree;
    while (tree.size() < 40) tree.push_back(make_prop(tree.empty() ? nullptr : tree[(tree.size() - 1) / 3]));
    std::vector<double> times(1000);
    for (double& time : times) {
        Ref<Object> copy;
        time = milliseconds_of([&] { copy = instantiate(tree.front()); });
        destroy(copy);
        driver.step();
    }
    return {{"median_us", median(times) * 1000.}};
}

const std::map<std::string, Figures (*)(Run&)> scenarios = {
    {"crowd_60", [](Run& run) { return undrawn_battle(run.driver, 60); }},
    {"crowd_300", [](Run& run) { return undrawn_battle(run.driver, 300); }},
    {"drawn_0", [](Run& run) { return drawn_battle(run.driver, 0); }},
    {"drawn_3", [](Run& run) { return drawn_battle(run.driver, 3); }},
    {"launch", launch},
    {"scenes", scene_loads},
    {"idle", idle_objects},
    {"copy", template_copies},
};

}  // namespace

std::vector<std::string> scenario_names() {
    std::vector<std::string> names;
    for (const auto& [name, scenario] : scenarios) names.push_back(name);
    return names;
}

Figures run_scenario(const std::string& name, double launched_at_ms) {
    Run run{.launched_at_ms = launched_at_ms};
    return scenarios.at(name)(run);
}

}  // namespace bench
