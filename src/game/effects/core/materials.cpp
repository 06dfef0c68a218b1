/*
 * Gives effects access to the colours and materials of renderers, singly or as a set. Checks and
 * filters read the shared material, while changes go to each renderer's own. Two further helpers
 * mark whole models for the silhouettes that show where something is hidden.
 */
#include "game/effects/core/materials.h"

#include "engine/render/renderer.h"

namespace vorn {

namespace {

// Pale, so that it reads on the hero's blue coat and orange hair alike, and not so strong that he is lost below it.
constexpr Color enemy_silhouette{.86f, .8f, 1.f, .7f};

}  // namespace

Ref<Renderer> tintable_renderer(const Object& object) {
    const Ref<Renderer> renderer = object.get<Renderer>();
    // A missing renderer is returned as null without a log; only a material that lacks the
    // property is reported.
    if (!renderer || renderer->shared_material()->has_property("_Color")) return renderer;
    Log::error("[NEED] '_Color' : {}", object.name());
    return nullptr;
}

Color material_color(Ref<Renderer> renderer) { return renderer ? renderer->own_material().color : colors::white; }

void set_material_color(Ref<Renderer> renderer, Color color) {
    // Replaces the alpha as well, whereas set_material_alpha leaves red, green and blue alone.
    if (renderer) renderer->own_material().color = color;
}

void set_material_alpha(Ref<Renderer> renderer, float alpha) {
    if (renderer) renderer->own_material().color.a = alpha;
}

RendererSet collect_renderers(const Object& root, const MaterialFilter& filter) {
    // The set is fixed here: children activated later are not in it.
    RendererSet renderers = root.get_all_in_children<Renderer>();
    if (filter) std::erase_if(renderers, [&](Ref<Renderer> renderer) { return !filter(*renderer->shared_material()); });
    return renderers;
}

bool has_texture(const Material& material) { return material.texture != nullptr; }

void change_materials(const RendererSet& renderers, const std::function<void(Material&)>& change) {
    for (const Ref<Renderer> renderer : renderers) {
        if (renderer) change(renderer->own_material());
    }
}

void reveal_hidden_enemies(const Object& root) {
    // Inactive children are included, so that parts switched on later are marked too.
    for (const Ref<MeshRenderer> renderer : root.get_all_in_children<MeshRenderer>(Search::include_inactive)) {
        renderer->reveals_hidden = true;
    }
}

void show_through_hero(const Object& root) {
    for (const Ref<MeshRenderer> renderer : root.get_all_in_children<MeshRenderer>(Search::include_inactive)) {
        renderer->silhouette = enemy_silhouette;
    }
}

}  // namespace vorn
