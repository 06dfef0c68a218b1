/*
 * Turns the command line into launch options, and the options into an opened engine. `declare`
 * binds each option to a field, `parse_command_line` fills the fields or yields an exit status,
 * and `open_back_ends` then acts on them. The CLI11 app keeps references to the fields, so the
 * options object must stay in place until parsing is over.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/device.h"
#include "engine/platform/services/services.h"
#include "engine/storage/prefs.h"

namespace vorn {

using namespace engine;

void LaunchOptions::declare(CLI::App& command_line) {
    // CLI11 takes an empty string as a pass and any other text as the reason for refusal.
    const auto check_size = [](const std::string& text) {
        return parse_screen_size(text) ? "" : "write WIDTHxHEIGHT, each from 240 to 8192";
    };
    command_line.add_option("--data-dir", data_dir, "Where the save is kept")->type_name("DIR");
    command_line.add_option("--cloud-dir", cloud_dir, "Where the cloud copy is kept")->type_name("DIR");
    command_line.add_option("--size", size, "The screen, in pixels")
        ->type_name("WxH")
        ->check(check_size)
        ->capture_default_str();
    command_line.add_option("--language", language, "The language of the texts")->check(CLI::IsMember({"en", "ko"}));
    command_line.add_flag("--log", log, "Print the game's log");
}

void LaunchOptions::open_back_ends() const {
    // `value()` throws on a malformed size. `--size` is checked while parsing, but a size assigned
    // to the field by other code must be checked there.
    const Vec2i pixels = parse_screen_size(size).value();
    Screen::set_size(pixels.x, pixels.y);
    // An empty language sets nothing, so the device keeps its own choice.
    if (!language.empty())
        Device::set_language(language == "ko" ? Device::Language::korean : Device::Language::english);
    Log::set_enabled(false);
    if (log) Log::listen_on_stderr();

    // The store comes before the services: when it fails, the throw leaves the services unopened.
    // A message from a store that did open is only a warning, printed before going on.
    const Prefs::OpenResult store = Prefs::open(data_dir);
    if (!store) throw std::runtime_error(store.message);
    if (!store.message.empty()) fmt::print(stderr, "vorn: {}\n", store.message);
    Services::open(data_dir, cloud_dir);
}

std::optional<int> parse_command_line(CLI::App& command_line, int argument_count, char** arguments) {
    command_line.set_version_flag("--version", command_line.get_name() + " " VORN_VERSION);
    command_line.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return fmt::format("{}: {}; see --help\n", program->get_name(), error.what());
    });
    try {
        command_line.parse(argument_count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports `--help` and `--version` as parse errors too, with exit code 0. `exit`
        // prints the text; its various failure codes all become 2.
        return command_line.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace vorn
