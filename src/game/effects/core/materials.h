#pragma once

#include "game/prelude.h"

namespace vorn {

// Effects write to each renderer's own material, so that other copies of a template keep their look.

/// The renderer of the object, if its material has a colour. One without is logged.
Ref<Renderer> tintable_renderer(const Object& object);

/// These three do nothing, or answer white, without a renderer.
Color material_color(Ref<Renderer> renderer);
void set_material_color(Ref<Renderer> renderer, Color color);
void set_material_alpha(Ref<Renderer> renderer, float alpha);

/// Renderers that are changed together. Those that have been destroyed since are skipped.
using RendererSet = std::vector<Ref<Renderer>>;
using MaterialFilter = std::function<bool(const Material&)>;

/// Those of the object and of its active children; with a filter, only those whose material passes it.
RendererSet collect_renderers(const Object& root, const MaterialFilter& filter = {});
bool has_texture(const Material& material);
void change_materials(const RendererSet& renderers, const std::function<void(Material&)>& change);

/// The models of the object and of all its children: where they hide an enemy, its silhouette shows through them.
void reveal_hidden_enemies(const Object& root);
/// The same: where the hero hides them, they show through him as a silhouette.
void show_through_hero(const Object& root);

}  // namespace vorn
