#pragma once

#include "engine/render/material.h"
#include "game/effects/core/materials.h"
#include "game/prelude.h"

namespace vorn {

/// Swaps the shader of every renderer below its object, and can swap it back.
class ShaderSwap : public Component {
    COMPONENT(ShaderSwap, Component)

    bool auto_strarting = false;  // swaps when it is made
    Asset<Shader> target_shader;
    FIELDS(auto_strarting, target_shader)

    void Revert();

protected:
    struct Data {
        Ref<Renderer> _renderer;
        Asset<Shader> _org_shader;
    };

    /// Without a target shader it logs and disables itself.
    bool check_target();
    void remember(const RendererSet& renderers);
    void swap();

    std::vector<Data> _list_data;
};

/// Swaps the textured renderers; buttons grey out with it.
class ChangeShader : public ShaderSwap {
    COMPONENT(ChangeShader, ShaderSwap)

    /// A forced search takes the shaders of that moment as the originals.
    void Change(bool force_search);
    void SearchRenders(bool force_search);
    void DoReset() { _list_data.clear(); }
    /// Builds the sprite planes below it, which have no texture before. True when there are any.
    bool checkToMakeNormalPlane();

private:
    void on_create() override;
};

/// Swaps all renderers, textured or not, as they were found the first time.
class ChangeShader2 : public ShaderSwap {
    COMPONENT(ChangeShader2, ShaderSwap)

    void init();
    void Change();

private:
    void on_create() override;
};

/// Gives the textured renderers one of several looks, for good.
class ChangeShaderEx : public Component {
    COMPONENT(ChangeShaderEx, Component)

    struct ShaderData {
        int id = -1;
        Asset<Shader> target_shader;
        Color material_color = colors::white;
        FIELDS(id, target_shader, material_color)
    };

    std::vector<ShaderData> shader_data;
    FIELDS(shader_data)

    bool init();
    void Change(int id);
    std::optional<ShaderData> searchShaderData(int id) const;

private:
    RendererSet _list_data;
};

}  // namespace vorn
