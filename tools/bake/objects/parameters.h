#pragma once

#include <map>

#include "bake/objects/yaml_reader.h"

namespace bake {

using Parameters = std::map<std::string, Value, std::less<>>;

/// A copy with every `$name` and `${expression}` filled in, in keys too. `$$` is a dollar sign.
Value substitute(const Value& value, const Parameters& parameters);
std::string substitute_key(const Value& member, const Parameters& parameters);

}  // namespace bake
