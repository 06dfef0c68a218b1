#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The index of a layer of content/settings/layers.yaml, or -1.
int layer_named(std::string_view name);

/// A set of layers. Content writes a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    bool contains(int layer) const { return (bits & of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
