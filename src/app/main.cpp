#include <CLI/CLI.hpp>
#include <fstream>
#include <random>

#include "app/launch.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/loop.h"
#include "engine/platform/desktop.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/foundation/platform/graphic_quality_manager.h"

namespace {

using namespace engine;

/// The size that the player last left the window at, kept beside the save.
std::filesystem::path window_size_file(const vorn::LaunchOptions& options) {
    return std::filesystem::path(options.data_dir) / "window-size";
}

std::optional<std::string> remembered_window_size(const vorn::LaunchOptions& options) {
    std::ifstream file(window_size_file(options));
    std::string size;
    if (!std::getline(file, size) || !parse_screen_size(size)) return std::nullopt;
    return size;
}

void remember_window_size(const vorn::LaunchOptions& options, Vec2 size) {
    const std::string text = fmt::format("{}x{}", int(size.x), int(size.y));
    if (!parse_screen_size(text)) return;
    std::ofstream file(window_size_file(options));
    file << text << '\n';
}

/// Once the game runs, what ends it is no refused start.
bool playing = false;

/// Without a size on the command line, the window opens as the player last left it, and never larger than the display;
/// a size left that the display cannot show in its shape gives way to the first window's. A size asked for that the
/// display cannot show is kept for the picture, shown smaller.
void play(vorn::LaunchOptions options, bool fullscreen, bool size_given) {
    // Before the save is touched: damaged content must leave it alone.
    Content::verify();
    if (options.data_dir.empty()) options.data_dir = user_data_folder("vorn");
    const Vec2i first_size = parse_screen_size(options.size).value();
    if (!size_given) options.size = remembered_window_size(options).value_or(options.size);
    options.open_back_ends();

    const auto fit = size_given ? std::nullopt : std::optional(Window::FitScreen{first_size});
    Window window("Vorn", fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed, fit);
    if (const Vec2 shown = window.size(); size_given && !fullscreen && shown != Screen::size()) {
        fmt::print(stderr, "vorn: the display has no room for {}; the window opens at {}x{}, the picture scaled down\n",
                   options.size, int(shown.x), int(shown.y));
    }
    // The hub applies the graphics level as well, but only from the lobby on: the title is drawn at it too, and never
    // builds what a finer level would need.
    vorn::GraphicQualityManager();
    if (!Audio::open(Audio::Output::speakers))
        fmt::print(stderr, "vorn: there is no sound device; the game runs silent\n");
    Device::allow_links(true);
    Rng::seed(std::random_device()());

    Scene::load(vorn::first_scene);
    playing = true;
    run_in_window(window);
    if (!fullscreen) remember_window_size(options, window.size());
    shut_down();
    Prefs::close();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitized build's leak check at exit reads the thread-local blocks of every thread. Those of the software
// graphics driver's threads are sometimes misread, and the check then dies instead of reporting: it need not follow
// them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argument_count, char** arguments) try {
    CLI::App command_line("Vorn, a twin-stick shooter.", "vorn");
    vorn::LaunchOptions options;
    bool fullscreen = false;
    options.declare(command_line);
    command_line.add_flag("--fullscreen", fullscreen, "Fill the screen");
    if (const auto status = vorn::parse_command_line(command_line, argument_count, arguments)) return *status;
    play(options, fullscreen, command_line.count("--size") > 0);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorn: {}\n", error.what());
    std::fflush(stderr);
    engine::show_refusal(playing ? "Vorn has stopped" : "Vorn cannot start", error.what());
    // Not `return`: the frame was cut short, so nothing more may be run or written.
    std::_Exit(1);
}
