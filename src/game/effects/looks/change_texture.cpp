/*
 * Writes one texture into the materials of a set of renderers. ChangeTexture resolves its texture
 * and its renderers on the first change and reuses both afterwards, while TextureChanger gathers
 * its targets anew on each call.
 */
#include "game/effects/looks/change_texture.h"

#include "engine/render/renderer.h"
#include "game/effects/core/refusal.h"

namespace vorn {

REGISTER_COMPONENT(ChangeTexture)
REGISTER_COMPONENT(TextureChanger)

void ChangeTexture::on_create() {
    if (auto_strarting) Change();
}

bool ChangeTexture::init() {
    if (src_texture_name.empty()) return give_up(*this, "[NEED] Set 'src_texture_name'!");
    // A texture set directly wins over the name. The result of the lookup stays in the field, so
    // later calls skip the search.
    if (!dst_texture) dst_texture = Texture::find(dst_texture_name);
    if (!dst_texture) return give_up(*this, fmt::format("[FATAL ERROR] Where is '{}'", dst_texture_name));
    if (_list_renderers.empty()) _list_renderers = collect_renderers(object(), has_texture);
    return true;
}

void ChangeTexture::Change() {
    if (init()) change_materials(_list_renderers, [&](Material& material) { material.texture = dst_texture; });
}

void TextureChanger::setEnemyTexure() {
    if (set_texture) change_materials(targets(), [&](Material& material) { material.texture = set_texture; });
}

RendererSet TextureChanger::targets() const {
    // The shader name matters only when no objects are listed.
    if (set_texture_objs.empty()) {
        return collect_renderers(object(), [&](const Material& material) {
            return material.shader && material.shader->name == target_shader_name;
        });
    }
    RendererSet listed;
    for (const Ref<Object> target : set_texture_objs) {
        if (target) listed.push_back(target->get<Renderer>());
    }
    return listed;
}

}  // namespace vorn
