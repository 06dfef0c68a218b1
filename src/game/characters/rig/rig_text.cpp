/*
 * Reads rig text line by line, splitting each into a keyword and values for a caller's `read`,
 * which judges whether the line is well formed.
 */
#include "game/characters/rig/rig_text.h"

#include "engine/core/content.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

std::optional<std::vector<float>> RigLine::numbers(std::size_t first, std::size_t count) const {
    std::vector<float> found;
    for (std::size_t index = first; index < first + count; ++index) {
        // For the values `hand,0.4,0`, two numbers from index 1 give 0.4 and 0, but three give
        // nothing, as index 3 is past the end. A count of 0 gives an empty list, not a failure.
        const std::optional<float> number = index < values.size() ? parse_float(values[index]) : std::nullopt;
        if (!number) return std::nullopt;
        found.push_back(*number);
    }
    return found;
}

std::optional<std::string> load_rig_text(std::string_view resource) {
    std::optional<std::string> text = Content::text(resource);
    if (!text) Log::error("[NEED] text resource : {}", resource);
    return text;
}

bool read_rig_file(std::string_view resource, const std::function<bool(const RigLine&)>& read) {
    const std::optional<std::string> text = load_rig_text(resource);
    if (!text) return true;
    for (const std::string_view line : split_lines(*text)) {
        const std::vector<std::string> tokens = StringUtil::tokens_of(line);
        // A line without tokens is skipped silently, and a rejected one does not stop the lines
        // after it.
        if (!tokens.empty() && !read({tokens.front(), {tokens.begin() + 1, tokens.end()}}))
            report_malformed(resource, line);
    }
    return true;
}

void report_malformed(std::string_view resource, std::string_view line) {
    Log::error("[CHECK THIS] malformed line in {} : {}", resource, line);
}

}  // namespace vorn
