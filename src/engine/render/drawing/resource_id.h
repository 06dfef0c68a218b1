#pragma once

#include <cstdint>

namespace engine {

/// Names a mesh or image to the device, which keeps its own copy. Unlike an address, it is never used twice.
class ResourceId {
public:
    std::uint64_t value() const { return value_; }

private:
    static inline std::uint64_t next_ = 1;
    std::uint64_t value_ = next_++;
};

}  // namespace engine
