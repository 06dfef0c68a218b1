#pragma once

#include "bench/scenarios.h"

namespace bench {

/// Each target beside its figure, and the machine. Figures are named "scenario.figure".
std::string report_as_markdown(const Figures& figures);
std::string report_as_json(const Figures& figures);

}  // namespace bench
