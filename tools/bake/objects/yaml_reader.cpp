/*
 * Parses YAML text with yaml-cpp and copies the node tree into Values that remember their file and
 * line. convert() does the copying recursively, resolves `<<` merges and refuses repeated keys;
 * parse_yaml() wraps it and turns the library's exceptions into the same error type that fail_at()
 * throws.
 */
#include "bake/objects/yaml_reader.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace bake {

namespace {

Value convert(const YAML::Node& node, std::string_view file) {
    Value value{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        value.kind = Value::Kind::scalar;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Value::Kind::list;
        for (const YAML::Node& item : node) value.items.push_back(convert(item, file));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::map;
        std::vector<Value> merged_in;
        for (const auto& entry : node) {
            Value member = convert(entry.second, file);
            member.key = entry.first.Scalar();
            // The line of the key, not of its value, which may start further down.
            member.line = entry.first.Mark().line + 1;
            if (value.find(member.key))
                fail_at(member, fmt::format("'{0}' is written twice; call one '{0}#2'", member.key));
            if (member.key == "<<") {
                // Held back until the map's own keys are all in, so that those win wherever `<<`
                // stands: `a: 1` with `<<: {a: 2, b: 3}` gives a = 1 and b = 3.
                merged_in = std::move(member.items);
            } else {
                value.items.push_back(std::move(member));
            }
        }
        for (Value& member : merged_in) {
            if (!value.find(member.key)) value.items.push_back(std::move(member));
        }
    }
    return value;
}

}  // namespace

Value parse_yaml(const std::string& text, std::string_view file_name) {
    try {
        // The values carry the file name on after this call, so they get the interned one, not the
        // caller's view.
        return convert(YAML::Load(text), engine::intern_file_name(file_name));
    } catch (const YAML::Exception& error) {
        throw engine::ContentError(fmt::format("{}:{}: {}; mend the YAML (inside [] or {{}}, quote \"${{...}}\")",
                                               file_name, error.mark.line + 1, error.msg));
    }
}

void fail_at(const Value& value, const std::string& problem) {
    throw engine::ContentError(value.where() + ": " + problem);
}

}  // namespace bake
