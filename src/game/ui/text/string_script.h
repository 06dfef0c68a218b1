#pragma once

#include "game/prelude.h"

namespace vorn {

/// A table of texts by tag, read from lines of TAG=text.
class StringScript : public Component {
    COMPONENT(StringScript, Component)

    std::string script_file;  // a text resource
    bool trim_flag = true;    // of the values
    FIELDS(script_file, trim_flag)

    /// Empty for a tag that the table lacks.
    std::string returnString(std::string_view tag) const;
    /// With {0}, {1}, ... replaced by the values pushed since `clearVarList`.
    std::string returnVarString(std::string_view tag) const;
    void clearVarList() { _var_list.clear(); }
    void inputItg(int value) { inputStr(std::to_string(value)); }
    void inputFlt(float value) { inputStr(float_text(value)); }
    void inputStr(std::string value) { _var_list.push_back(std::move(value)); }

    /// Adds to the table. Of two entries with one tag, the first holds.
    void LoadTextFile(std::string_view resource);
    /// False for a line that is no entry.
    bool parseString(std::string_view line);

private:
    std::vector<std::string> _var_list;
    std::map<std::string, std::string, std::less<>> dict;
};

}  // namespace vorn
