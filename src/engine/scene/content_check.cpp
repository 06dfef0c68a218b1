/*
 * Turns a broken content rule into a mistake gathered by the FieldReader: placed at the field's
 * own value when it is written, and otherwise at the component's fields, with the field's name put
 * before the remedy.
 */
#include "engine/scene/content_check.h"

namespace engine {

namespace {

bool checking = false;

}  // namespace

void ContentCheck::require(bool holds, std::string_view field, std::string_view remedy) {
    if (holds) return;
    if (const Value* written = fields_.find(field)) return reader_.fail(*written, std::string(remedy));
    reader_.fail(fields_, fmt::format("{}: {}", field, remedy));
}

std::string ContentCheck::a_class(const std::type_info& type) {
    const std::string name = class_name(type);
    return (std::string_view("AEIOU").find(name.front()) == std::string_view::npos ? "a " : "an ") + name;
}

bool ContentCheck::is_on() { return checking; }

void ContentCheck::set_on(bool on) { checking = on; }

}  // namespace engine
