#pragma once

#include "engine/render/material.h"
#include "game/effects/core/materials.h"
#include "game/prelude.h"

namespace vorn {

/// Gives every textured renderer below its object another texture, whichever it shows now.
class ChangeTexture : public Component {
    COMPONENT(ChangeTexture, Component)

    bool auto_strarting = false;
    std::string src_texture_name;
    Asset<Texture> dst_texture;
    std::string dst_texture_name;  // looked up when `dst_texture` is empty
    FIELDS(auto_strarting, src_texture_name, dst_texture, dst_texture_name)

    bool init();
    void Change();

private:
    void on_create() override;

    RendererSet _list_renderers;
};

/// Gives a variant of an enemy its own texture when it is made.
class TextureChanger : public Component {
    COMPONENT(TextureChanger, Component)

    Asset<Texture> set_texture;
    std::string target_shader_name = "Mobile/Diffuse";
    std::vector<Ref<Object>> set_texture_objs;  // empty: whatever is drawn with that shader
    FIELDS(set_texture, target_shader_name, set_texture_objs)

    void setEnemyTexure();

private:
    void on_create() override { setEnemyTexure(); }
    RendererSet targets() const;
};

}  // namespace vorn
