#pragma once

#include <functional>

#include "bake/objects/yaml_reader.h"

namespace bake {

/// The expanded object of a template's name, given as a scalar.
using ThemeLookup = std::function<Value(const Value& name)>;

/// What the `plan` of `owner` stands for, as an object to merge into it: the scenery, the field's tile blocks and the
/// objects of the legend. docs/stage-plans.md has the rules. Every mistake is a ContentError.
Value unfold_plan(const Value& plan, const Value& owner, const ThemeLookup& expand_theme);

}  // namespace bake
