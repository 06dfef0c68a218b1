#pragma once

#include <list>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns every object and runs the life cycle. Engine-internal: the game goes through Object and scene.h.
class World {
public:
    static World& get();

    // ---- Building ----
    static Component& attach(Object& object, std::unique_ptr<Component> component);
    /// Takes a tree that is outside the scene into it, without running a hook yet.
    Object& insert(std::unique_ptr<Object> tree, Object* parent);
    /// Builds a document's tree in the scene and activates it.
    Ref<Object> spawn(const Value& document, std::string name);
    void move(Object& object, Object* parent);
    Ref<Object> find_template(std::string_view name);

    // ---- Life cycle ----
    /// Brings the tree's active flags up to date and runs the hooks that follow from the change.
    void refresh_activity(Object& object);
    void refresh_running(Component& component);
    void start_routine(Component& owner, Routine routine);
    void queue_destroy(Ref<Object> object) { doomed_objects_.push_back(object); }
    void queue_destroy_component(Ref<Component> component) { doomed_components_.push_back(component); }
    void queue_scene(std::string name) { next_scene_ = std::move(name); }

    // ---- The stages of a frame ----
    void run_starts();
    void run_updates();
    void run_routines();
    void run_late_updates();
    void run_destroys();
    void run_scene_load();
    void clear();

    // ---- Messages, to each component of an object ----
    static void send_contact(Object& object, const Contact& contact);
    static void send_animation_event(Object& object, std::string_view name, int value);
    static void send_animator_state(Object& object, std::string_view state);
    void send_focus_change(bool has_focus);

    const std::string& scene_name() const { return scene_name_; }
    bool is_scene_load_pending() const { return next_scene_.has_value(); }
    std::vector<Ref<Object>> roots() const;

    /// Runs one life-cycle call. A fault ends it and is reported; the frame goes on.
    template <class Call>
    static void guard(const Component* component, std::string_view what, Call&& call) {
        try {
            call();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& fault) {
            report(component, what, fault);
        }
    }

private:
    struct Waiting {
        Routine routine;
        Ref<Component> owner;
        std::uint32_t epoch;  // the owner's at the start; a later one means that the routine was ended
        float remaining;
        std::int64_t frame;  // of the last step
    };
    using Schedule = std::map<std::uint64_t, Component*>;

    static void report(const Component* component, std::string_view what, const std::exception& fault);
    template <class Call>
    static void send(Object& object, std::string_view what, Call call);

    std::vector<std::unique_ptr<Object>>& siblings_of(Object* parent) { return parent ? parent->children_ : roots_; }
    std::unique_ptr<Object> detach(Object& object);
    void update_flags(Object& object, std::vector<Component*>& affected);
    void run_activity_hooks(std::vector<Component*>& affected);
    void schedule(Component& component);
    void run_schedule(Schedule& schedule, bool is_late);
    void retire(Object& object);
    void retire(Component& component);
    void free_retired();
    void rescue_kept(Object& object);
    void unload(bool spare_kept);

    std::vector<std::unique_ptr<Object>> roots_;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> templates_;
    std::vector<Ref<Component>> pending_starts_;
    Schedule updates_;
    Schedule late_updates_;
    std::uint64_t unschedulings_ = 0;  // tells a walk that its place may be gone
    std::list<Waiting> routines_;
    std::vector<Ref<Object>> doomed_objects_;
    std::vector<Ref<Component>> doomed_components_;
    std::vector<Ref<Object>> retired_;
    std::string scene_name_;
    std::optional<std::string> next_scene_;
};

}  // namespace engine
