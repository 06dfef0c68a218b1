/*
 * Gives the game its calls for copying, destroying and finding objects, mostly by passing them on
 * to the World. Destroys and scene loads are put in a queue there and take effect later, while
 * instantiate has placed and activated its copy by the time it returns.
 */
#include "engine/scene/scene.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Object> instantiate(Ref<Object> source, const Placement& placement) {
    if (placement.parent && placement.parent->is_template()) throw Fault("a template cannot be given children");
    Object& copy = World::get().insert(ObjectBuilder::copy(*source), placement.parent.get());
    copy.set_name(source->name() + "(Clone)");
    if (placement.position) copy.set_position(*placement.position);
    if (placement.rotation) copy.set_rotation(*placement.rotation);
    // Runs the copy's hooks, so it comes after the name, position and rotation are set.
    World::get().refresh_activity(copy);
    return copy;
}

void destroy(Ref<Object> object) {
    if (object && !object->is_template()) World::get().queue_destroy(object);
}

void destroy_component(Ref<Component> component) {
    if (component && !component->object().is_template()) World::get().queue_destroy_component(component);
}

Ref<Object> find_template(std::string_view name) { return World::get().find_template(name); }

void Scene::load(std::string name) { World::get().queue_scene(std::move(name)); }

bool Scene::exists(std::string_view name) {
    const auto names = Content::document_names("scenes");
    return std::ranges::find(names, name) != names.end();
}

const std::string& Scene::name() { return World::get().scene_name(); }

std::vector<Ref<Object>> Scene::roots() { return World::get().roots(); }

Ref<Object> Scene::find_object(std::string_view name) {
    // Searches level by level, the roots first and then their children. An inactive object is
    // skipped with everything below it, since its children are not queued.
    std::vector<Ref<Object>> queue = roots();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Ref<Object> object = queue[i];
        if (!object->is_active()) continue;
        if (object->name() == name) return object;
        for (int child = 0; child < object->child_count(); ++child) queue.push_back(object->child(child));
    }
    return nullptr;
}

}  // namespace engine
