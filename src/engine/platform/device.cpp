/*
 * Holds the process-wide screen size, language choice, link permission and quit request behind the
 * static methods of Screen and Device. The language is worked out from the environment on each
 * call until one is set, which then wins. A quit request is only a flag, which the loop has to
 * collect.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

namespace {

Vec2i screen_size{1480, 720};
std::optional<Device::Language> chosen_language;
bool links_allowed = false;
bool quit_requested = false;

Device::Language language_of(std::string_view locale) {
    using enum Device::Language;
    static constexpr std::pair<std::string_view, Device::Language> codes[] = {
        {"en", english},  {"ko", korean},         {"it", italian},        {"fr", french},
        {"de", german},   {"pt", portuguese},     {"es", spanish},        {"nl", dutch},
        {"tr", turkish},  {"sr", serbo_croatian}, {"hr", serbo_croatian}, {"ru", russian},
        {"ja", japanese}, {"zh", chinese},        {"C", english},         {"POSIX", english}};
    // These two come before the table, where "zh_CN.UTF-8" would be cut to "zh" and give plain
    // chinese.
    if (locale.starts_with("zh_CN")) return chinese_simplified;
    if (locale.starts_with("zh_TW")) return chinese_traditional;
    for (const auto& [code, language] : codes) {
        // Compares what stands before the first separator: "pt_BR.UTF-8" gives "pt", and the list
        // "de:en" gives "de". With no separator the whole text is compared.
        if (locale.substr(0, locale.find_first_of("_.:@")) == code) return language;
    }
    return unknown;
}

Device::Language environment_language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The first variable that is not empty decides, even when its language is unknown; the
        // later ones are not asked.
        return language_of(value);
    }
    return Device::Language::english;
}

}  // namespace

int Screen::width() { return screen_size.x; }
int Screen::height() { return screen_size.y; }
Rect Screen::safe_area() { return {0.f, 0.f, size().x, size().y}; }
void Screen::set_size(int width, int height) { screen_size = {width, height}; }

Device::Language Device::language() { return chosen_language ? *chosen_language : environment_language(); }
void Device::set_language(Language language) { chosen_language = language; }

int Device::api_level() { return 99; }

void Device::open_link(const std::string& address) {
    const bool is_web_address = address.starts_with("https://") || address.starts_with("http://");
    if (links_allowed && is_web_address && SDL_OpenURL(address.c_str()) != 0) {
        Log::warning("cannot open {}: {}", address, SDL_GetError());
    }
}

void Device::allow_links(bool allowed) { links_allowed = allowed; }
void Device::quit() { quit_requested = true; }
// Reading clears the flag, so one request is reported once.
bool Device::take_quit_request() { return std::exchange(quit_requested, false); }

}  // namespace engine
