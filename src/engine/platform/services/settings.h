#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Values that differ from one installation to another: service ids, links, the time server. They are read from lines
/// of `name = value`; `#` starts a comment line.
class Settings {
public:
    Settings() = default;
    /// A missing file leaves every setting empty.
    explicit Settings(const std::filesystem::path& file);

    /// Empty unless it is set.
    std::string get(std::string_view name) const;
    /// An id for a service. Unset, it is the setting's own name, which the local back ends accept.
    std::string id(std::string_view name) const;
    void set(std::string_view name, std::string_view value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
