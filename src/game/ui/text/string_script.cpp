/*
 * Reads lines of TAG=text into a map and looks texts up by tag. Pushed values fill the numbered
 * places and stay until clearVarList, so they also go into the next text unless cleared.
 */
#include "game/ui/text/string_script.h"

#include "game/foundation/util/string_util.h"

namespace vorn {

REGISTER_COMPONENT(StringScript)

std::string StringScript::returnString(std::string_view tag) const {
    if (tag.empty()) return {};
    if (const auto found = dict.find(tag); found != dict.end()) return found->second;
    Log::warning("[NEED] text : {}", tag);
    return {};
}

std::string StringScript::returnVarString(std::string_view tag) const {
    std::string text = returnString(tag);
    for (std::size_t index = 0; index < _var_list.size(); ++index) {
        // The format makes {0} out of index 0. Each pass works on the text filled so far, so a {1}
        // inside value 0 is replaced too.
        text = StringUtil::replaceString(text, fmt::format("{{{}}}", index), _var_list[index]);
    }
    return text;
}

void StringScript::LoadTextFile(std::string_view resource) {
    const auto text = Content::text(resource);
    if (!text) return Log::error("[NEED] text table : {}", resource);
    for (const std::string_view line : split_lines(*text)) parseString(line);
}

bool StringScript::parseString(std::string_view line) {
    const std::size_t equals = line.find('=');
    // The first = splits the line: A=b=c gives A the text b=c.
    if (equals == 0 || equals == std::string_view::npos) return false;
    const std::string_view key = trim(line.substr(0, equals));
    const std::string_view written = line.substr(equals + 1);
    const std::string value = StringUtil::replaceString(trim_flag ? trim(written) : written, "\\n", "\n");
    // A duplicate is logged and dropped, but its line still counts as an entry.
    if (!dict.emplace(key, value).second) Log::error("An element with Key = {} already exists. {}", key, value);
    return true;
}

}  // namespace vorn
