#pragma once

#include "game/prelude.h"

namespace vorn {

/// The scene's one T, cached until it is destroyed. Empty when there is none.
template <class T>
Ref<T> scene_instance() {
    static Ref<T> _instance;
    if (!_instance) _instance = Scene::find<T>();
    return _instance;
}

/// The same, but a scene that has none gets one, on a new object named after the class.
template <class T>
Ref<T> scene_instance_or_new() {
    if (const Ref<T> found = scene_instance<T>()) return found;
    return Object::create(std::string(T::static_type().name()))->template add<T>();
}

/// The object itself, or the one that a component is on. Empty for an empty reference.
template <class T>
Ref<Object> object_of(Ref<T> part) {
    if constexpr (std::is_same_v<T, Object>) {
        return part;
    } else {
        return part ? Ref<Object>(part->object()) : nullptr;
    }
}

/// Activates or deactivates an optional part: an object, or a component's object.
template <class T>
void set_shown(Ref<T> part, bool shown) {
    if (part) object_of(part)->set_active(shown);
}

/// Destroys an optional part's object and forgets it at once.
template <class T>
void discard(Ref<T>& part) {
    destroy(object_of(part));
    part = nullptr;
}

/// Puts a part under `parent`, unrotated, at a local position and uniform scale.
template <class T>
void place_under(Ref<T> part, Ref<Object> parent, Vec3 position = {}, float scale = 1.f) {
    Object& placed = *object_of(part);
    placed.set_parent(parent, Space::local);
    placed.set_local_position(position);
    placed.set_local_rotation({});
    placed.set_local_scale(scale);
}

/// A copy of `source`, placed as by `place_under`.
template <class T>
Ref<T> copy_under(Ref<T> source, Ref<Object> parent, Vec3 position = {}, float scale = 1.f) {
    const Ref<T> copy = instantiate(source, {.parent = parent});
    place_under(copy, parent, position, scale);
    return copy;
}

/// Writes into an optional label.
void set_text(Ref<TextMesh> label, std::string_view text);
/// Writes into an optional label and activates it.
void show_text(Ref<TextMesh> label, std::string_view text);

}  // namespace vorn
