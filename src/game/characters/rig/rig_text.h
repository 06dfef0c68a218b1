#pragma once

#include "game/prelude.h"

namespace vorn {

/// A line of a rig or animation-map file, such as `<CHILD_PIVOT>hand,0.4,0,`: a keyword and its values, each of which
/// is closed by one of `<>:,`.
struct RigLine {
    std::string keyword;
    std::vector<std::string> values;

    /// `count` values from `first` on; nothing when one is missing or no number.
    std::optional<std::vector<float>> numbers(std::size_t first, std::size_t count) const;
};

/// The text resource of that name; a missing one is logged.
std::optional<std::string> load_rig_text(std::string_view resource);

/// Hands each line that has a keyword to `read`, and logs those for which it answers false. A missing resource is
/// logged and read as an empty one, so the answer is always true.
bool read_rig_file(std::string_view resource, const std::function<bool(const RigLine&)>& read);

/// Logs a line that is skipped.
void report_malformed(std::string_view resource, std::string_view line);

}  // namespace vorn
