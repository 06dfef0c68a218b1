#pragma once

#include "engine/scene/fields.h"

namespace engine {

struct Image;

class Texture {
public:
    /// An atlas picture or a stand-alone texture by name.
    static Asset<Texture> find(std::string_view name);

    std::string name;
    int width = 0;  // texels, as the atlas descriptions count them
    int height = 0;
    std::shared_ptr<const Image> image;
};

/// One of the engine's fixed ways to draw; docs/drawing.md lists them.
class Shader {
public:
    enum class Kind { lit, transparent, plain, additive, overlay, grey, peephole };

    static Asset<Shader> find(std::string_view name);

    std::string name;
    Kind kind = Kind::lit;

    bool has_property(std::string_view property) const;
};

/// A shader and its values. An entry of content/materials, or written in place. Swapping the shader keeps the values.
class Material {
public:
    Asset<Shader> shader = Shader::find("Lit");
    Asset<Texture> texture;
    Color color = colors::white;     // "_Color"
    Color emission = colors::black;  // "_EmissionColor": added light
    Vec2 texture_offset;
    Vec2 texture_scale{1.f};
    std::map<std::string, float> floats;  // other properties, such as "_Radius"
    std::map<std::string, Vec4> vectors;  // such as "_Center"
    FIELDS(shader, texture, color, emission, texture_offset, texture_scale, floats, vectors)

    static std::shared_ptr<Material> find(std::string_view name);

    bool has_property(std::string_view property) const { return shader && shader->has_property(property); }
};

}  // namespace engine
