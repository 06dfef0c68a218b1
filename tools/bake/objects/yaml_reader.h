#pragma once

#include <string>

#include "engine/core/content.h"

namespace bake {

using engine::Value;

/// Throws a ContentError for bad syntax or a key that is written twice.
Value parse_yaml(const std::string& text, std::string_view file_name);

/// Throws a ContentError that begins with the value's file and line.
[[noreturn]] void fail_at(const Value& value, const std::string& problem);

}  // namespace bake
