/*
 * Runs the benchmark in one of two modes. With --scenario it plays that scenario in this process
 * and prints lines of a name and a value. With --installed it starts itself anew for each scenario
 * and run, reads those lines through a pipe, keeps the lowest value of each figure and writes the
 * reports. The printed lines are thus the protocol between the two modes.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "app/launch.h"
#include "bench/report.h"
#include "bench/timing.h"
#include "engine/engine.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string work_dir;
    std::string installed_dir;
    std::string scenario;
    // Defaults to the moment main() builds the options. A child gets its parent's earlier time
    // through --launched-at, so that starting the process counts as well.
    double launched_at_ms = now_ms();
    int runs = 3;
};

void measure_here(const Options& options) {
    const fs::path save = fs::path(options.work_dir) / "bench-save";
    // An old save would let one run influence the next.
    fs::remove_all(save);
    // Has to be in the environment before the back ends open, since Mesa reads it when it sets up
    // GL.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    engine::Rng::seed(1);
    vorn::LaunchOptions{.data_dir = save, .size = "1280x720", .language = "en"}.open_back_ends();
    for (const auto& [name, value] : run_scenario(options.scenario, options.launched_at_ms)) {
        fmt::print("{}.{} {}\n", options.scenario, name, value);
    }
}

/// What a new process of this program prints for the scenario.
std::string measure_in_new_process(const Options& options, const std::string& scenario) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string launched_at = std::to_string(now_ms());
    const pid_t child = fork();
    if (child == 0) {
        // From here on what the scenario prints goes into the pipe.
        dup2(ends[1], STDOUT_FILENO);
        execl("/proc/self/exe", "vorn-bench", options.work_dir.c_str(), "--scenario", scenario.c_str(), "--launched-at",
              launched_at.c_str(), nullptr);
        // Reached when execl fails. The code 1 makes the parent throw, and _Exit leaves alone the
        // output buffers copied from the parent.
        std::_Exit(1);
    }
    // As long as the parent holds a writing end, the loop below would wait for more instead of
    // seeing the end of the output.
    close(ends[1]);
    std::string output;
    for (char letter = 0; read(ends[0], &letter, 1) == 1;) output += letter;
    close(ends[0]);
    int status = 0;
    // Waits after the pipe is drained; the other way round, a child with more output than the pipe
    // holds would block for good.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(scenario + " failed");
    return output;
}

/// The best of the runs: whatever else the machine does can only add to a figure.
Figures measure_scenarios(const Options& options) {
    Figures best;
    for (int run = 0; run < options.runs; ++run) {
        // A whole round of scenarios makes one run, so the runs of one scenario lie apart in time.
        for (const std::string& scenario : scenario_names()) {
            std::istringstream lines(measure_in_new_process(options, scenario));
            std::string name;
            for (double value = 0.; lines >> name >> value;) {
                // The first value of a name is inserted and later ones lower it: 5.1, 4.8 and 5.3
                // leave 4.8.
                double& figure = best.try_emplace(name, value).first->second;
                figure = std::min(figure, value);
            }
        }
    }
    return best;
}

double mebibytes_below(const fs::path& folder) {
    double bytes = 0.;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    return bytes / (1 << 20);
}

void write_text(const fs::path& path, const std::string& text) {
    // Without the flush a full disk might go unnoticed, as the text could still sit in the buffer
    // when the stream is tested.
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error(path.string() + " cannot be written");
}

void measure_all(const Options& options) {
    const double installed_size = mebibytes_below(options.installed_dir);
    Figures figures = measure_scenarios(options);
    // The table looks up these two derived figures as well, so they must be in place before either
    // report is made.
    figures["installed.mib"] = installed_size;
    figures["crowd_300.growth"] = figures.at("crowd_300.median_ms") / figures.at("crowd_60.median_ms");
    const std::string table = report_as_markdown(figures);
    fmt::print("{}", table);
    write_text(fs::path(options.work_dir) / "bench.md", table);
    write_text(fs::path(options.work_dir) / "bench.json", report_as_json(figures));
}

void declare(Options& options, CLI::App& command_line) {
    command_line.add_option("DIR", options.work_dir, "Takes bench.json, bench.md and a throw-away save")
        ->required()
        ->check(CLI::ExistingDirectory);
    command_line.add_option("--runs", options.runs, "Of each scenario; the best counts")->check(CLI::PositiveNumber);
    // The empty group hides this option from the help.
    command_line.add_option("--launched-at", options.launched_at_ms)->group("");
    // Exactly one of the two is required, which is why main() can tell the modes apart by an empty
    // scenario.
    CLI::App* mode = command_line.add_option_group("One of")->require_option(1);
    mode->add_option("--installed", options.installed_dir, "Measure everything; the game is installed in this folder")
        ->check(CLI::ExistingDirectory);
    mode->add_option("--scenario", options.scenario, "Run only this one, in this process, as for a profiler")
        ->check(CLI::IsMember(scenario_names()));
}

}  // namespace
}  // namespace bench

int main(int argument_count, char** arguments) try {
    bench::Options options;
    CLI::App command_line("Measures Vorn against its targets of speed and size.", "vorn-bench");
    bench::declare(options, command_line);
    // A status here means that the command line has already been dealt with, so nothing is
    // measured.
    if (const auto status = vorn::parse_command_line(command_line, argument_count, arguments)) return *status;
    options.scenario.empty() ? bench::measure_all(options) : bench::measure_here(options);
    // Not `return`: a scenario leaves the game running.
    std::fflush(nullptr);
    // Skips destructors and exit handlers, and stdio buffers too, hence the flush above.
    std::_Exit(0);
} catch (const std::exception& error) {
    fmt::print(stderr, "vorn-bench: {}\n", error.what());
    std::_Exit(1);
}
