/*
 * Gives each entity a table slot and a generation, which together form its handle. A freed slot is
 * used again under a new generation, so old handles to it no longer match.
 */
#include "engine/core/ref.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// Constant-initialised, so that they are there before, and outlast, every static that holds entities.
constinit detail::Slot unused_slot;
constinit std::vector<detail::Slot> table;
constinit std::vector<std::uint32_t> free_slots;

}  // namespace

constinit detail::Slot* detail::slots = &unused_slot;

void detail::throw_empty_reference() { throw Fault("followed an empty reference"); }

Entity::Entity() {
    if (free_slots.empty()) {
        if (table.empty()) table.emplace_back();
        free_slots.push_back(static_cast<std::uint32_t>(table.size()));
        table.emplace_back();
        // Growth can move the table, so the shared pointer is set again.
        detail::slots = table.data();
    }
    detail::Slot& slot = table[free_slots.back()];
    slot.entity = this;
    handle_ = {free_slots.back(), ++slot.generation};
    free_slots.pop_back();
}

Entity::~Entity() { release_handle(); }

void Entity::release_handle() {
    // A second release must do nothing, or two entities would get the same slot.
    if (handle_.slot == 0) return;
    table[handle_.slot].entity = nullptr;
    free_slots.push_back(handle_.slot);
    handle_ = {};
}

}  // namespace engine
