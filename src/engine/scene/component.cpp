/*
 * Holds the table of component classes and the parts of Component that hand work to the World.
 * Constructing a class's static ComponentType enrols it by name, which is how find later turns a
 * name from content into a type that can make instances. Field tables are built on demand and
 * kept.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

// A function-local static, so the map exists as soon as the first type enrols, whichever source
// file's statics are initialised first.
std::map<std::string_view, ComponentType*>& registry() {
    static std::map<std::string_view, ComponentType*> types;
    return types;
}

// Both parameters are taken by value, so the coroutine frame owns the action for as long as the
// wait lasts.
Routine wait_then(float seconds, std::function<void()> action) {
    co_await wait_seconds(seconds);
    action();
}

}  // namespace

REGISTER_COMPONENT(Component)

void Routine::resume() {
    frame_.resume();
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void ComponentType::enrol() {
    // The constructor fetches the base through its static_type(), so the base has already enrolled
    // and its depth is final: Component is 0, a direct subclass 1.
    depth_ = base_ ? base_->depth_ + 1 : 0;
    if (!registry().emplace(name_, this).second) {
        throw std::logic_error("two component classes are called " + std::string(name_));
    }
}

ComponentType* ComponentType::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<std::string> ComponentType::all_names() {
    std::vector<std::string> names;
    for (const auto& entry : registry()) names.emplace_back(entry.first);
    return names;
}

std::unique_ptr<Component> ComponentType::make() const { return make_ ? make_() : nullptr; }

const FieldTable& ComponentType::fields(Component& sample) {
    if (!fields_) {
        // Starts from a copy of the base's table. Offsets are measured from the Component address
        // of the sample, and later calls ignore the sample.
        fields_ = base_ ? base_->fields(sample) : FieldTable();
        FieldCollector collector(&sample, *fields_);
        if (list_own_fields_) list_own_fields_(sample, collector);
    }
    return *fields_;
}

Component::~Component() = default;

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (created_) World::get().refresh_running(*this);
}

void Component::start_routine(Routine routine) { World::get().start_routine(*this, std::move(routine)); }

void Component::call_after(float seconds, std::function<void()> action) {
    start_routine(wait_then(seconds, std::move(action)));
}

void Component::stop_routines() { ++routine_epoch_; }

// component_type() is virtual, so this clears the flag of the object's actual class, for all its
// instances.
void Component::on_update() { component_type().has_update_ = false; }
void Component::on_late_update() { component_type().has_late_update_ = false; }

}  // namespace engine
