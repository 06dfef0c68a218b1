#pragma once

#include "game/prelude.h"

namespace vorn {

/// A new object that outlives every scene, with one component.
template <class T>
Ref<T> make_lasting(std::string_view object_name) {
    const Ref<Object> holder = Object::create(std::string(object_name));
    holder->keep_across_scenes();
    return holder->add<T>();
}

/// The run's one T: the cached one, the scene's, or a new one on an object named after the class.
template <class T>
Ref<T> find_or_make_lasting(Ref<T>& cache) {
    if (cache) return cache;
    cache = Scene::find<T>();
    if (!cache) cache = make_lasting<T>(T::static_type().name());
    cache->object().keep_across_scenes();
    return cache;
}

}  // namespace vorn
