#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Where a copy goes, before its creation hooks run. What is left out is taken from the source's local transform.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;  // in the world
};

/// Copies a template or a live object, with its children and the current values of all listed fields, into the scene.
/// References into the copied tree point at the copy; others are shared. The root's name gains "(Clone)".
/// An empty source is a Fault.
Ref<Object> instantiate(Ref<Object> source, const Placement& placement = {});

/// Copies the component's object and returns the component's twin.
template <class T>
requires(!std::is_same_v<T, Object>) Ref<T> instantiate(Ref<T> source, const Placement& placement = {}) {
    const auto originals = source->object().template get_all<T>();
    const auto index = std::find(originals.begin(), originals.end(), source) - originals.begin();
    return instantiate(Ref<Object>(source->object()), placement)->template get_all<T>()[index];
}

/// At the end of the frame, children included. Harmless when empty, repeated or aimed at a template.
void destroy(Ref<Object> object);
/// The component alone, at the end of the frame.
void destroy_component(Ref<Component> component);

/// A template of content/templates by name, loaded at first use and alive for the whole run. Empty when unknown.
Ref<Object> find_template(std::string_view name);

struct Scene {
    /// At the end of the frame. An unknown name is reported as a fault, and the present scene stays.
    static void load(std::string name);
    static bool exists(std::string_view name);
    static const std::string& name();

    static std::vector<Ref<Object>> roots();
    /// The first active object of that name.
    static Ref<Object> find_object(std::string_view name);

    /// The first component of that class on an active object. Walks the scene: keep the answer.
    template <class T>
    static Ref<T> find() {
        for (const Ref<Object> root : roots()) {
            if (const Ref<T> found = root->is_active() ? root->get_in_children<T>() : nullptr) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> find_all() {
        std::vector<Ref<T>> all;
        for (const Ref<Object> root : roots()) {
            if (!root->is_active()) continue;
            for (const Ref<T> found : root->get_all_in_children<T>()) all.push_back(found);
        }
        return all;
    }
    /// Of each class, as `find_all` finds them, in one walk of the scene.
    template <class... T>
    static void find_each(std::vector<Ref<T>>&... found) {
        for (const Ref<Object> root : roots()) {
            if (root->is_active()) root->collect_each_in_children(found...);
        }
    }
};

}  // namespace engine
