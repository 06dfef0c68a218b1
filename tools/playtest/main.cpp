/*
 * Plays a script of commands against the game, one line at a time. The script is moved onto
 * standard input and the folders are chosen before the engine starts. Each line then goes to the
 * interpreter, except a restart, which replaces the whole process. What must outlive that travels
 * in the new command line, the open standard input and the folders on disk.
 */
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/launch.h"
#include "bake/objects/expander.h"
#include "bake/objects/files.h"
#include "engine/loop.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "playtest/game_state.h"
#include "playtest/interpreter.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

struct Options : LaunchOptions {
    std::string script;
    std::string extra;
    std::uint64_t seed = 1;
    std::optional<std::uint64_t> show_seed;
    bool show_otherwise = false;
    double now_ms = 1'750'248'000'000.;
    int quality = 3;
    // Handed from one run to the next by `restart`.
    std::string scratch_dir;
    int lines_done = 0;
};

/// Unbuffered, so that a restarted driver reads on where this one stopped.
std::optional<std::string> read_line() {
    // A blank line comes back as an empty string, so it does not end the script; nullopt needs the
    // end of input, or a failed read, with nothing gathered. A last line without a newline still
    // counts.
    std::string line;
    for (char letter = 0; read(STDIN_FILENO, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

void open_script(const std::string& path) {
    if (path == "-") return;
    // The copy that dup2 makes stays open across execv, while the first descriptor closes itself
    // there. The file offset is kept too, so a restarted process, given - as its script, reads the
    // following line.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || dup2(file, STDIN_FILENO) < 0) throw std::runtime_error("cannot read " + path);
}

void make_folders(Options& options) {
    // A scratch folder is made only if one of the two folders was left out and none was handed on.
    if (options.scratch_dir.empty() && (options.data_dir.empty() || options.cloud_dir.empty())) {
        options.scratch_dir = fs::temp_directory_path() / "vorn-playtest-XXXXXX";
        if (!mkdtemp(options.scratch_dir.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    if (options.data_dir.empty()) options.data_dir = fmt::format("{}/data-{}", options.scratch_dir, options.lines_done);
    if (options.cloud_dir.empty()) options.cloud_dir = options.scratch_dir + "/cloud";
}

void stop_game() {
    shut_down();
    Prefs::close();
    std::fflush(nullptr);
}

/// Becomes a new process that goes on with the script: the game's statics start afresh, as they do for a player.
[[noreturn]] void restart(const Options& options, bool on_new_device) {
    // execv runs no destructors and drops unwritten stdio buffers, so everything is closed and
    // flushed first.
    stop_game();
    std::vector<std::string> words = {"vorn-playtest", "-"};
    // Empty values are left out below, which is how a new device gets a new data folder from
    // make_folders. The seeds go up by one, say from 1 to 2, so that the next process does not
    // repeat the same random numbers.
    const std::pair<const char*, std::string> settings[] = {
        {"--data-dir", on_new_device ? "" : options.data_dir},
        {"--cloud-dir", options.cloud_dir},
        {"--scratch-dir", options.scratch_dir},
        {"--size", options.size},
        {"--language", options.language},
        {"--extra", options.extra},
        {"--seed", std::to_string(options.seed + 1)},
        {"--show-seed", options.show_seed ? std::to_string(*options.show_seed + 1) : ""},
        {"--now", double_text(WallClock::now_ms())},
        {"--quality", std::to_string(options.quality)},
        {"--lines-done", std::to_string(options.lines_done)},
    };
    for (const auto& [name, value] : settings) {
        if (!value.empty()) words.push_back(fmt::format("{}={}", name, value));
    }
    if (options.log) words.emplace_back("--log");
    if (options.show_otherwise) words.emplace_back("--show-otherwise");
    std::vector<char*> arguments;
    // The pointers are taken once words has stopped growing, since a reallocation would leave them
    // dangling.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv("/proc/self/exe", arguments.data());
    throw Failure("cannot start again");
}

/// The seed of the shown and the heard alone, so that a test can tell whether they change what is played.
void seed_show(std::uint64_t seed) {
    // The game's stream is set aside and put back, so it stays as options.seed left it.
    const RandomStream game = game_stream();
    Rng::seed(seed);
    game_stream() = game;
}

void start_engine(const Options& options) {
    Rng::seed(options.seed);
    if (options.show_seed) seed_show(*options.show_seed);
    WallClock::simulate(options.now_ms);
    Graphics::pin_quality(options.quality);
    options.open_back_ends();
    if (options.extra.empty()) return;
    for (const Value& kind : bake::parse_yaml(bake::read_whole_file(options.extra), options.extra).items) {
        bake::define_documents(kind.key, kind);
    }
}

bool run_script(Options& options) {
    Driver driver(first_scene);
    driver.alters_show = options.show_otherwise;
    driver.notes_play = true;
    Interpreter interpreter(driver, options.seed);
    while (const auto line = read_line()) {
        ++options.lines_done;
        try {
            const std::string_view command = trim(*line);
            if (command == "restart" || command == "restart elsewhere") restart(options, command != "restart");
            interpreter.run(command);
            std::fflush(stdout);
        } catch (const Failure& failure) {
            fmt::print(stderr, "line {}: {}\n  {}\n  {}\n", options.lines_done, *line, failure.what(), state_json());
            stop_game();
            return false;
        }
    }
    stop_game();
    // Even when every command held, a fault in this process's log fails the run.
    return Log::faults().empty();
}

void declare(Options& options, CLI::App& command_line) {
    options.language = "en";
    options.declare(command_line);
    command_line.add_option("SCRIPT", options.script, "A file of commands, or - for standard input")->required();
    command_line.add_option("--seed", options.seed, "Of the game's random numbers");
    command_line.add_option("--show-seed", options.show_seed, "Of what is only seen or heard, apart from the game's");
    command_line.add_flag("--show-otherwise", options.show_otherwise,
                          "Leave out the pooled effects, impacts and blasts, and draw each curtain's tip twice");
    command_line.add_option("--now", options.now_ms, "The wall clock at the start")->type_name("UNIX_MS");
    command_line.add_option("--quality", options.quality, "Of the pictures")->check(CLI::Range(0, 3));
    command_line.add_option("--extra", options.extra, "A YAML file of further templates: and scenes:")
        ->type_name("FILE");
    command_line.add_option("--scratch-dir", options.scratch_dir)->group("");
    command_line.add_option("--lines-done", options.lines_done)->group("");
}

}  // namespace
}  // namespace playtest

int main(int argument_count, char** arguments) {
    playtest::Options options;
    // Takes the options by reference, because make_folders fills in the folder's name later. The
    // error code keeps remove_all from throwing, also inside the handler below.
    const auto remove_scratch = [&] {
        std::error_code ignored;
        if (!options.scratch_dir.empty()) std::filesystem::remove_all(options.scratch_dir, ignored);
    };
    try {
        CLI::App command_line("Plays Vorn from a script, without a window.", "vorn-playtest");
        playtest::declare(options, command_line);
        if (const auto status = vorn::parse_command_line(command_line, argument_count, arguments)) return *status;
        playtest::open_script(options.script);
        playtest::make_folders(options);
        playtest::start_engine(options);
        const bool passed = playtest::run_script(options);
        remove_scratch();
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-playtest: {}\n", error.what());
        remove_scratch();
        // Leaves without running static destructors, since the error may have come while the
        // engine was only partly started.
        std::_Exit(1);
    }
}
