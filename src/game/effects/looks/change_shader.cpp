/*
 * Collects renderers once, then writes other shaders into their own materials. ShaderSwap keeps
 * pairs of renderer and original shader; remember fills them, and swap and Revert walk them.
 * ChangeShader and ChangeShader2 differ in which renderers they remember and when they search
 * again. ChangeShaderEx stands apart: it picks a look by id and stores no originals, so it has
 * nothing to revert to.
 */
#include "game/effects/looks/change_shader.h"

#include "engine/render/renderer.h"
#include "game/effects/core/refusal.h"
#include "game/foundation/sprites/normal_plane.h"

namespace vorn {

REGISTER_COMPONENT(ShaderSwap)
REGISTER_COMPONENT(ChangeShader)
REGISTER_COMPONENT(ChangeShader2)
REGISTER_COMPONENT(ChangeShaderEx)

bool ShaderSwap::check_target() { return target_shader || give_up(*this, "[NEED] Set 'target_shader'!"); }

void ShaderSwap::remember(const RendererSet& renderers) {
    _list_data.clear();
    for (const Ref<Renderer> renderer : renderers)
        _list_data.push_back({renderer, renderer->shared_material()->shader});
}

void ShaderSwap::swap() {
    if (!target_shader) return;
    for (const Data& data : _list_data) {
        // The list outlives the search that filled it, so references that are empty by now are
        // skipped.
        if (data._renderer) data._renderer->own_material().shader = target_shader;
    }
}

void ShaderSwap::Revert() {
    for (const Data& data : _list_data) {
        if (data._renderer) data._renderer->own_material().shader = data._org_shader;
    }
}

void ChangeShader::on_create() {
    if (auto_strarting) Change(false);
}

void ChangeShader::Change(bool force_search) {
    SearchRenders(force_search);
    swap();
}

void ChangeShader::SearchRenders(bool force_search) {
    // A filled list is kept unless the search is forced, so repeated changes still revert to the
    // shaders found first.
    if (!check_target() || (!force_search && !_list_data.empty())) return;
    // The planes must be built before the renderers are collected, or the texture filter below
    // could drop them.
    checkToMakeNormalPlane();
    RendererSet pictures = collect_renderers(object());
    std::erase_if(pictures, [](Ref<Renderer> renderer) {
        return !renderer.as<SpriteRenderer>() && !has_texture(*renderer->shared_material());
    });
    remember(pictures);
}

bool ChangeShader::checkToMakeNormalPlane() {
    const auto planes = object().get_all_in_children<NormalPlane>();
    for (const Ref<NormalPlane> plane : planes) plane->makeInit();
    return !planes.empty();
}

void ChangeShader2::on_create() {
    if (auto_strarting) Change();
}

void ChangeShader2::init() {
    // While the list is filled, renderers added below the object later are not picked up.
    if (check_target() && _list_data.empty()) remember(collect_renderers(object()));
}

void ChangeShader2::Change() {
    init();
    swap();
}

bool ChangeShaderEx::init() {
    if (shader_data.empty()) return give_up(*this, "[NEED] Set 'shader_data'!");
    if (_list_data.empty()) _list_data = collect_renderers(object(), has_texture);
    return true;
}

void ChangeShaderEx::Change(int id) {
    if (!init()) return;
    const std::optional<ShaderData> look = searchShaderData(id);
    if (!look) return Log::error("[CHECK THIS] This shader is none! {}", id);
    change_materials(_list_data, [&](Material& material) {
        material.shader = look->target_shader;
        // Materials without this property get the shader but keep their colour.
        if (material.has_property("_Color")) material.color = look->material_color;
    });
}

std::optional<ChangeShaderEx::ShaderData> ChangeShaderEx::searchShaderData(int id) const {
    // When two entries share an id, the first in the list wins.
    const auto found = std::ranges::find(shader_data, id, &ShaderData::id);
    return found == shader_data.end() ? std::nullopt : std::optional(*found);
}

}  // namespace vorn
