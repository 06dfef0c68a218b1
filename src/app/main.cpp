#include <CLI/CLI.hpp>
#include <random>

#include "app/launch.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/loop.h"
#include "engine/platform/desktop.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"

namespace {

using namespace engine;

void play(vorn::LaunchOptions options, bool fullscreen) {
    // Before the save is touched: damaged content must leave it alone.
    Content::verify();
    if (options.data_dir.empty()) options.data_dir = user_data_folder("vorn");
    options.open_back_ends();

    Window window("Vorn", fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed);
    if (!Audio::open(Audio::Output::speakers)) Log::info("there is no sound device; the game runs silent");
    Device::allow_links(true);
    Rng::seed(std::random_device()());

    Scene::load(vorn::first_scene);
    run_in_window(window);
    shut_down();
    Prefs::close();
}

}  // namespace

int main(int argument_count, char** arguments) try {
    CLI::App command_line("Vorn, a twin-stick shooter.", "vorn");
    vorn::LaunchOptions options;
    bool fullscreen = false;
    options.declare(command_line);
    command_line.add_flag("--fullscreen", fullscreen, "Fill the screen");
    if (const auto status = vorn::parse_command_line(command_line, argument_count, arguments)) return *status;
    play(options, fullscreen);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorn: {}\n", error.what());
    // Not `return`: the frame was cut short, so nothing more may be run or written.
    std::_Exit(1);
}
