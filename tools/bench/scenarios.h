#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

/// Measured values by name. For each of them less is better.
using Figures = std::map<std::string, double>;

std::vector<std::string> scenario_names();

/// Once in a process, with the back ends open: the game's statics, and its memory, must start afresh.
/// `launched_at_ms` is when that process was asked for, by `now_ms`.
Figures run_scenario(const std::string& name, double launched_at_ms);

}  // namespace bench
