#include "bench/scenarios.h"

#include <unistd.h>

#include <fstream>

#include "app/launch.h"
#include "bench/battle.h"
#include "bench/timing.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "game/foundation/platform/graphic_quality_manager.h"

namespace bench {
namespace {

using playtest::Driver;

struct Run {
    Driver driver{first_scene};
    double launched_at_ms = 0.;
};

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

/// In MiB: what the process keeps in memory, and the part of it that no file backs.
Figures memory_figures() {
    double resident_kib = 0., anonymous_kib = 0.;
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        std::istringstream fields(line);
        std::string name;
        double kib = 0.;
        if (!(fields >> name >> kib)) continue;
        if (name == "Rss:") resident_kib = kib;
        if (name == "Anonymous:") anonymous_kib = kib;
    }
    return {{"resident_mib", resident_kib / 1024.}, {"private_mib", anonymous_kib / 1024.}};
}

/// The level that the game picks for a shown window that draws in software.
int software_level() {
    return GraphicQualityManager::level_for_device(Window::software_memory_size, Device::api_level());
}

struct DrawnBattle {
    int quality;
    int enemies = 30;
    Window::Mode mode = Window::Mode::offscreen;
};

/// Draws the title and the lobby first, as a player would have: what they leave behind counts as memory.
Figures drawn_battle(Driver& driver, const DrawnBattle& setting) {
    Graphics::pin_quality(setting.quality);
    Audio::open(Audio::Output::loopback);
    Window& window = driver.window(setting.mode);
    for (const char* scene : {first_scene, "vorn_top_menu"}) {
        driver.load_scene(scene);
        driver.run(1., {}, [&] { window.draw(); });
    }
    Battle battle(driver, setting.enemies);
    int draw_calls = 0;
    std::vector<double> triangles;
    double processor_time = 0., main_thread_time = 0.;
    const auto times = time_frames(battle, 300, [&] {
        const double began = processor_ms(), main_began = processor_ms(CLOCK_THREAD_CPUTIME_ID);
        driver.step();
        window.draw();
        draw_calls = std::max(draw_calls, window.draw_calls());
        triangles.push_back(window.triangles());
        processor_time += processor_ms() - began;
        main_thread_time += processor_ms(CLOCK_THREAD_CPUTIME_ID) - main_began;
    });
    const auto frames = static_cast<double>(times.size());
    Figures figures{{"first_ms", times.front()},
                    {"median_ms", median(times)},
                    {"draw_calls", draw_calls},
                    {"triangles", median(triangles)},
                    {"processor_ms", processor_time / frames},
                    // The rest is the software driver's threads that shade the pixels.
                    {"main_thread_ms", main_thread_time / frames},
                    {"quality", setting.quality}};
    figures.merge(memory_figures());
    return figures;
}

/// The title as the player sees it first: the frames after the first one, at the level that the game picks.
double title_frame_ms(Driver& driver) {
    Window& window = driver.window();
    std::vector<double> times(30);
    for (double& time : times) {
        time = milliseconds_of([&] {
            driver.step();
            window.draw();
        });
    }
    return median(times);
}

/// The steps of the game's own main(), offscreen and at the quality that it picks for software drawing.
Figures launch(Run& run) {
    Graphics::pin_quality(software_level());
    Content::verify();
    Window& window = run.driver.window();
    Audio::open(Audio::Output::loopback);
    run.driver.boot();
    window.draw();
    window.show();
    const double seconds = (now_ms() - run.launched_at_ms) / 1000.;
    return {{"seconds", seconds}, {"title_ms", title_frame_ms(run.driver)}};
}

/// What a player sees in a real window, at the level that the game picks for it. Needs a display.
Figures shown(Run& run) {
    Window& window = run.driver.window(Window::Mode::windowed);
    GraphicQualityManager();
    const int level = Graphics::quality();
    run.driver.boot();
    window.draw();
    const double title_ms = title_frame_ms(run.driver);
    Figures figures = drawn_battle(run.driver, {.quality = level, .mode = Window::Mode::windowed});
    figures["title_ms"] = title_ms;
    return figures;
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

/// What the frame of a purchase spends on storing it, through to the disk and into the file itself, against a frame
/// that only writes some keys, and what a scene change spends when it moves the store's log into the file.
Figures saves(Run& run) {
    run.driver.boot();
    std::vector<double> commits, purchases, checkpoints;
    for (int frame = 0; frame < 300; ++frame) {
        Prefs::set_int("COI", frame);
        Prefs::set_int("ITM-500", frame);
        Prefs::set_int("ITU-500", frame % 7 + 1);
        if (frame % 3 == 2) {
            purchases.push_back(milliseconds_of([] {
                Prefs::request_checkpoint();
                Prefs::commit();
            }));
        } else {
            commits.push_back(milliseconds_of([] { Prefs::commit(); }));
        }
        if (frame % 10 == 9) checkpoints.push_back(milliseconds_of([] { Prefs::checkpoint(); }));
    }
    return {{"commit_median_ms", median(commits)},
            {"commit_p99_ms", percentile(commits, 99)},
            {"purchase_median_ms", median(purchases)},
            {"purchase_p99_ms", percentile(purchases, 99)},
            {"purchase_growth", median(purchases) / median(commits)},
            {"checkpoint_median_ms", median(checkpoints)}};
}

const std::map<std::string, Figures (*)(Run&)> scenarios = {
    {"crowd_60", [](Run& run) { return undrawn_battle(run.driver, 60); }},
    {"crowd_300", [](Run& run) { return undrawn_battle(run.driver, 300); }},
    {"drawn_0", [](Run& run) { return drawn_battle(run.driver, {.quality = 0}); }},
    {"drawn_3", [](Run& run) { return drawn_battle(run.driver, {.quality = 3}); }},
    {"drawn", [](Run& run) { return drawn_battle(run.driver, {.quality = software_level()}); }},
    {"drawn_120", [](Run& run) { return drawn_battle(run.driver, {.quality = software_level(), .enemies = 120}); }},
    {"shown", shown},
    {"launch", launch},
    {"scenes", scene_loads},
    {"saves", saves},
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
