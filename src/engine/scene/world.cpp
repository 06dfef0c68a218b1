/*
 * Keeps the scene's object trees and turns changes in them into life-cycle hooks. Trees enter
 * through insert without a hook; refresh_activity then recomputes the active flags and hands the
 * affected components to refresh_running, which runs create, enable and disable. Enabled
 * components wait in pending_starts_ until run_starts puts them into the update schedules.
 * Destruction is queued: run_destroys retires objects and components, which runs their last hooks,
 * and then frees them. Hooks may change the scene during a walk, so loops here re-read sizes, copy
 * lists or swap a queue out first.
 */
#include "engine/scene/world.h"

#include "engine/core/time.h"
#include "engine/scene/object_builder.h"

namespace engine {

namespace {

// A component's order key holds its priority in the upper 16 bits and a running number in the
// lower 48, so keys compare by priority first and age second.
constexpr int priority_shift = 48;
// Makes negative priorities sort first as unsigned numbers: -1 becomes 32767 and 0 becomes 32768.
constexpr int priority_bias = 1 << 15;

std::uint64_t components_made = 0;

}  // namespace

World& World::get() {
    static World world;
    return world;
}

void World::report(const Component* component, std::string_view what, const std::exception& fault) {
    Log::report_fault(component ? fmt::format("{} on '{}' ({}): {}", component->component_type().name(),
                                              component->object().path(), what, fault.what())
                                : fmt::format("{}: {}", what, fault.what()));
}

// ---- Building ----

Component& World::attach(Object& object, std::unique_ptr<Component> component) {
    const int priority = component->component_type().update_priority_ + priority_bias;
    component->object_ = &object;
    component->order_ = static_cast<std::uint64_t>(priority) << priority_shift | ++components_made;
    return *object.components_.emplace_back(std::move(component));
}

Object& World::insert(std::unique_ptr<Object> tree, Object* parent) {
    tree->parent_ = parent;
    tree->mark_stale();
    return *siblings_of(parent).emplace_back(std::move(tree));
}

Ref<Object> World::spawn(const Value& document, std::string name) {
    ObjectBuilder builder(document, std::move(name), false);
    builder.read_fields();
    Object& object = insert(builder.take_root(), nullptr);
    refresh_activity(object);
    return object;
}

std::unique_ptr<Object> World::detach(Object& object) {
    auto& siblings = siblings_of(object.parent_);
    // From the back: a fresh copy is the one that is moved most often.
    const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), &object, &std::unique_ptr<Object>::get);
    auto owned = std::move(*found);
    // The base of a reverse iterator lies one element after the one it names, so the extra step
    // makes erase hit the emptied slot itself.
    siblings.erase(std::next(found).base());
    return owned;
}

void World::move(Object& object, Object* parent) { insert(detach(object), parent); }

Ref<Object> World::find_template(std::string_view name) {
    if (const auto found = templates_.find(name); found != templates_.end()) return *found->second;
    const auto document = Content::document("templates", name);
    if (!document) return nullptr;
    ObjectBuilder builder(*document, std::string(name), true);
    // Entered under its name before the fields are read, so that a field which leads back to this
    // template finds the entry instead of building it again without end.
    Object& root = *templates_.emplace(name, builder.take_root()).first->second;
    builder.read_fields();
    return root;
}

std::vector<Ref<Object>> World::roots() const {
    std::vector<Ref<Object>> roots;
    for (const auto& root : roots_) roots.emplace_back(*root);
    return roots;
}

// ---- Activation ----

void World::refresh_activity(Object& object) {
    std::vector<Component*> affected;
    update_flags(object, affected);
    run_activity_hooks(affected);
}

void World::update_flags(Object& object, std::vector<Component*>& affected) {
    // Reads the parent's flag and no ancestor's, so a parent must be updated before its children,
    // as the recursion below does.
    const bool active =
        object.active_self_ && !object.template_ && !object.retired_ && (!object.parent_ || object.parent_->active_);
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->stop_routines();
        affected.push_back(component.get());
    }
    for (const auto& child : object.children_) update_flags(*child, affected);
}

void World::run_activity_hooks(std::vector<Component*>& affected) {
    const auto priority = [](const Component* component) { return component->order_ >> priority_shift; };
    // Equal priorities keep the tree order of update_flags, parents before children, since the
    // comparison leaves out the key's lower part and the sort is stable.
    if (!std::ranges::is_sorted(affected, {}, priority)) std::ranges::stable_sort(affected, {}, priority);
    for (Component* component : affected) refresh_running(*component);
}

void World::refresh_running(Component& component) {
    const auto is_live = [&] { return component.object_->active_ && !component.retired_; };
    if (is_live() && !component.created_) {
        // Set before the call, so that a hook which changes activity and leads back here does not
        // run create twice.
        component.created_ = true;
        guard(&component, "create", [&] { component.on_create(); });
    }
    const bool running = is_live() && component.enabled_;
    if (running == component.running_) return;
    component.running_ = running;

    if (!running) {
        updates_.erase(component.order_);
        late_updates_.erase(component.order_);
        ++unschedulings_;
        return guard(&component, "disable", [&] { component.on_disable(); });
    }
    // A component that has started goes straight back into the schedules. Others wait for
    // run_starts, and start_queued_ keeps a quick disable and enable from queueing them twice.
    if (component.started_) {
        schedule(component);
    } else if (!std::exchange(component.start_queued_, true)) {
        pending_starts_.emplace_back(component);
    }
    guard(&component, "enable", [&] { component.on_enable(); });
}

void World::schedule(Component& component) {
    const ComponentType& type = component.component_type();
    if (type.has_update_) updates_.emplace(component.order_, &component);
    if (type.has_late_update_) late_updates_.emplace(component.order_, &component);
}

// ---- The frame ----

void World::run_starts() {
    while (!pending_starts_.empty()) {
        auto batch = std::exchange(pending_starts_, {});
        // Components freed since they were queued read as empty, and the sort below would
        // dereference them.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](Ref<Component> component) { return component->order_; });
        for (const Ref<Component> component : batch) {
            // Cleared even when the component is not running, so that enabling it later queues it
            // again.
            component->start_queued_ = false;
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            // Comes before on_start, so that a start hook which disables its own component takes
            // it out of the schedules again.
            schedule(*component);
            guard(component.get(), "start", [&] { component->on_start(); });
        }
    }
}

void World::run_updates() { run_schedule(updates_, false); }
void World::run_late_updates() { run_schedule(late_updates_, true); }

void World::run_schedule(Schedule& schedule, bool is_late) {
    // Map iterators survive insertions and the removal of other entries. A component scheduled
    // during the walk gets its turn in the same pass when its key lies ahead, and otherwise in the
    // next.
    for (auto next = schedule.begin(); next != schedule.end();) {
        Component& component = *next->second;
        const std::uint64_t unschedulings_before = unschedulings_;
        guard(&component, is_late ? "late update" : "update",
              [&] { is_late ? component.on_late_update() : component.on_update(); });

        const ComponentType& type = component.component_type();
        if (unschedulings_ != unschedulings_before) {
            // The entry may be gone, and the iterator with it, but the key still tells where to go
            // on. Destroys are queued, so the component itself still exists.
            next = schedule.upper_bound(component.order_);
        } else {
            next = (is_late ? type.has_late_update_ : type.has_update_) ? std::next(next) : schedule.erase(next);
        }
    }
}

void World::start_routine(Component& owner, Routine routine) {
    const std::uint32_t epoch = owner.routine_epoch_;
    guard(&owner, "routine", [&] { routine.resume(); });
    if (routine.is_done() || !owner.object_->active_) return;
    const float wait = routine.wait();
    // The frame number keeps run_routines from taking a second step in the frame of the start.
    routines_.push_back({std::move(routine), owner, epoch, wait, Time::frame()});
}

void World::run_routines() {
    const auto is_over = [](const Waiting& waiting) {
        return waiting.routine.is_done() || !waiting.owner || waiting.owner->routine_epoch_ != waiting.epoch;
    };
    constexpr float rounding_slack = 1e-5f;  // sixty frames of 1/60 s are a second
    for (Waiting& waiting : routines_) {
        if (waiting.frame == Time::frame() || is_over(waiting)) continue;
        waiting.remaining -= Time::delta();
        if (waiting.remaining > rounding_slack) continue;
        guard(waiting.owner.get(), "routine", [&] { waiting.routine.resume(); });
        // The new wait counts from this frame and an overshoot is dropped: a wait of 0.1 s at 0.06
        // s a frame resumes after 0.12 s, and the extra 0.02 s is not credited.
        waiting.remaining = waiting.routine.wait();
    }
    routines_.remove_if(is_over);
}

// ---- Destruction ----

void World::run_destroys() {
    while (!doomed_objects_.empty() || !doomed_components_.empty()) {
        for (const Ref<Component> component : std::exchange(doomed_components_, {})) {
            if (!component) continue;
            retire(*component);
            const Component* doomed = component.get();
            std::erase_if(component->object_->components_, [&](const auto& each) { return each.get() == doomed; });
        }
        for (const Ref<Object> object : std::exchange(doomed_objects_, {})) {
            if (object) retire(*object);
        }
        free_retired();
    }
}

void World::retire(Component& component) {
    if (std::exchange(component.retired_, true)) return;
    component.stop_routines();
    // With retired_ set, this runs the disable hook if the component was running, so disable comes
    // before destroy.
    refresh_running(component);
    if (component.created_) guard(&component, "destroy", [&] { component.on_destroy(); });
}

void World::retire(Object& object) {
    if (!std::exchange(object.retired_, true)) {
        retired_.emplace_back(object);
        object.active_ = false;
        for (std::size_t i = 0; i < object.components_.size(); ++i) retire(*object.components_[i]);
    }
    // Runs for an already retired object too, which is how free_retired reaches children that were
    // added late.
    for (const Ref<Object> child : object.children()) {
        if (child->parent_ == &object && !child->retired_) retire(*child);
    }
}

void World::free_retired() {
    // A destroy hook may have handed a child to an object whose own turn had already passed.
    for (std::size_t i = 0; i < retired_.size(); ++i) retire(*retired_[i]);
    for (const Ref<Object> object : std::exchange(retired_, {})) {
        // Dropping the returned owner frees the object with its children. Refs to those children
        // then read as empty and are skipped.
        if (object) detach(*object);
    }
}

void World::rescue_kept(Object& object) {
    if (object.kept_) return object.set_parent(nullptr);
    for (const Ref<Object> child : object.children()) rescue_kept(*child);
}

void World::unload(bool spare_kept) {
    if (spare_kept) {
        for (const Ref<Object> root : roots()) rescue_kept(*root);
    }
    // Destroy hooks may make new roots.
    const auto is_doomed = [&](const auto& root) { return !root->retired_ && !(spare_kept && root->kept_); };
    while (std::ranges::any_of(roots_, is_doomed)) {
        for (const Ref<Object> root : roots()) {
            if (!root->parent_ && is_doomed(root)) retire(*root);
        }
    }
    free_retired();
    run_destroys();
}

void World::run_scene_load() {
    if (!next_scene_) return;
    const std::string name = *std::exchange(next_scene_, std::nullopt);
    const auto document = Content::document("scenes", name);
    if (!document) return Log::report_fault(fmt::format("there is no scene '{}'", name));

    unload(true);
    scene_name_ = name;
    ObjectBuilder builder(*document, name, false);
    builder.read_fields();
    const std::unique_ptr<Object> holder = builder.take_root();
    std::vector<Component*> affected;
    // The flags of all roots are set before the first hook runs, so a create hook finds the whole
    // scene in place and priority orders the hooks across roots.
    for (auto& root : holder->children_) update_flags(insert(std::move(root), nullptr), affected);
    run_activity_hooks(affected);
}

void World::clear() {
    unload(false);
    routines_.clear();
    templates_.clear();
    next_scene_.reset();
    scene_name_.clear();
}

// ---- Messages ----

template <class Call>
void World::send(Object& object, std::string_view what, Call call) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        guard(&component, what, [&] { call(component); });
    }
}

void World::send_contact(Object& object, const Contact& contact) {
    send(object, "contact", [&](Component& component) { component.on_contact(contact); });
}

void World::send_animation_event(Object& object, std::string_view name, int value) {
    send(object, name, [&](Component& component) { component.on_animation_event(name, value); });
}

void World::send_animator_state(Object& object, std::string_view state) {
    send(object, "animator state", [&](Component& component) { component.on_animator_state(state); });
}

void World::send_focus_change(bool has_focus) {
    for (const Ref<Object> root : roots()) {
        for (const Ref<Component> component : root->get_all_in_children<Component>()) {
            if (component->running_) guard(component.get(), "focus", [&] { component->on_focus_change(has_focus); });
        }
    }
}

}  // namespace engine
