#pragma once

#include "game/prelude.h"

namespace vorn {

/// Logs why an effect does not start. Always false.
template <class... Args>
bool refuse_start(fmt::format_string<Args...> format, Args&&... args) {
    Log::error(format, std::forward<Args>(args)...);
    return false;
}

/// For a component that lacks a setting: logs the complaint and disables it. Always false.
inline bool give_up(Component& component, std::string_view complaint) {
    component.set_enabled(false);
    return refuse_start("{}", complaint);
}

}  // namespace vorn
