#include "engine/platform/services/settings.h"

#include <sstream>

#include "engine/storage/disk.h"

namespace engine {
namespace {

std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

Settings::Settings(const std::filesystem::path& file) {
    std::istringstream lines(read_small_file(file).value_or(""));
    for (std::string raw_line; std::getline(lines, raw_line);) {
        const std::string_view line = without_blanks(raw_line);
        const auto sign = line.find('=');
        if (line.starts_with('#') || sign == std::string_view::npos) continue;
        set(without_blanks(line.substr(0, sign)), without_blanks(line.substr(sign + 1)));
    }
}

std::string Settings::get(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? std::string() : entry->second;
}

std::string Settings::id(std::string_view name) const {
    const std::string value = get(name);
    return value.empty() ? std::string(name) : value;
}

void Settings::set(std::string_view name, std::string_view value) { values_[std::string(name)] = value; }

}  // namespace engine
