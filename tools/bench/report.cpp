/*
 * Sets the measured figures beside a fixed table of targets and formats the result as Markdown or
 * JSON. Both reports walk the same table in its order and share the verdict of Target and the
 * description of the machine. The figures must hold every name in the table, or the lookup throws.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/text.h"

namespace bench {
namespace {

// One line of the report. `figure` is the key into the figures, made of the scenario, a dot and
// the figure's own name.
struct Target {
    const char* what;
    const char* figure;
    double reach;
    const char* unit;

    double measured(const Figures& figures) const { return figures.at(figure); }
    // Every reach is an upper limit, and hitting it exactly still counts as met.
    bool is_met(const Figures& figures) const { return measured(figures) <= reach; }
};

// A new entry needs a scenario or a derived figure that supplies its key. The growth entry allows
// 6 times the cost for 5 times the enemies.
constexpr Target targets[] = {
    {"undrawn frame, 60 enemies under fire: median", "crowd_60.median_ms", .5, "ms"},
    {"the same: 99th percentile", "crowd_60.p99_ms", 2., "ms"},
    {"median with 300 enemies, against 60", "crowd_300.growth", 6., "times"},
    {"drawn frame, software's level, 30 enemies", "drawn.median_ms", 10., "ms"},
    {"the same with 120 enemies", "drawn_120.median_ms", 14., "ms"},
    {"the same at quality 0, 30 enemies", "drawn_0.median_ms", 16.7, "ms"},
    {"the same at quality 3", "drawn_3.median_ms", 25., "ms"},
    {"triangles a frame at software's level", "drawn.triangles", 14390., "triangles"},
    {"most draw calls at quality 3", "drawn_3.draw_calls", 300., "calls"},
    {"frame in a real window, the level picked", "shown.median_ms", 16.7, "ms"},
    {"title frame", "launch.title_ms", 20., "ms"},
    {"launch to the first frame", "launch.seconds", .4, "s"},
    {"slowest scene load", "scenes.slowest_ms", 100., "ms"},
    {"a frame's writes stored to the disk: median", "saves.commit_median_ms", 4., "ms"},
    {"the same: 99th percentile", "saves.commit_p99_ms", 16.7, "ms"},
    {"a purchase stored into the file: median", "saves.purchase_median_ms", 4., "ms"},
    {"the same: 99th percentile", "saves.purchase_p99_ms", 16.7, "ms"},
    {"the store's log moved into it", "saves.checkpoint_median_ms", 16.7, "ms"},
    {"private memory in a stage", "drawn.private_mib", 70., "MiB"},
    {"resident memory in a stage", "drawn.resident_mib", 125., "MiB"},
    {"installed size", "installed.mib", 25., "MiB"},
    {"frame with 10,000 idle objects", "idle.median_ms", .05, "ms"},
    {"copy of a 40-object template", "copy.median_us", 50., "µs"},
};

std::string describe_machine() {
    std::string processor = "unknown processor";
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);) {
        // Each logical processor has such a line and the last one wins. Where the kernel gives no
        // model name, the fallback text stays.
        if (line.starts_with("model name")) processor = engine::trim(line.substr(line.find(':') + 1));
    }
    // The thread count comes from the running machine, but the compiler version was fixed when
    // this program was built.
    return fmt::format("{}, {} threads, GCC {}", processor, std::thread::hardware_concurrency(), __VERSION__);
}

}  // namespace

std::string report_as_markdown(const Figures& figures) {
    constexpr const char* row = "| {:<44} | {:>12} | {:>9} | {:<6} |\n";
    std::string table = fmt::format(row, "What", "Measured", "Reach", "Result");
    // Each rule is as wide as its column plus the two spaces around it: 44 + 2 = 46, and 12 + 2 =
    // 13 dashes and a colon. The colon aligns the column to the right.
    table += fmt::format("|{0:-<46}|{0:-<13}:|{0:-<10}:|{0:-<8}|\n", "");
    for (const Target& target : targets) {
        table +=
            fmt::format(row, target.what, fmt::format("{:.3g} {}", target.measured(figures), target.unit),
                        fmt::format("{:g} {}", target.reach, target.unit), target.is_met(figures) ? "met" : "missed");
    }
    return fmt::format("{}\nMachine: {}.\n", table, describe_machine());
}

std::string report_as_json(const Figures& figures) {
    // The ordered kind of JSON keeps machine, targets and figures in the order in which they are
    // added.
    nlohmann::ordered_json report = {{"machine", describe_machine()}};
    for (const Target& target : targets) {
        // The first push turns the missing entry into an array.
        report["targets"].push_back({{"what", target.what},
                                     {"measured", target.measured(figures)},
                                     {"reach", target.reach},
                                     {"unit", target.unit},
                                     {"met", target.is_met(figures)}});
    }
    // Adds the figures in full, including those that no target mentions, such as
    // saves.purchase_growth.
    report["figures"] = figures;
    return report.dump(2) + "\n";
}

}  // namespace bench
