/*
 * Turns a layer name into its position in the settings list, which is read once and kept for later
 * calls.
 */
#include "engine/scene/layers.h"

#include "engine/core/content.h"

namespace engine {

int layer_named(std::string_view name) {
    static const Value layers = Content::document("settings", "layers").value_or(Value());
    const auto found = std::ranges::find(layers.items, name, &Value::text);
    return found == layers.items.end() ? -1 : static_cast<int>(found - layers.items.begin());
}

}  // namespace engine
