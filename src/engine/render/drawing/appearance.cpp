/*
 * Translates a material, by the kind of its shader, into the style and colour of flat pictures and
 * the look of models. A material without a shader is treated as transparent.
 */
#include "engine/render/drawing/appearance.h"

namespace engine {
namespace {

using Kind = Shader::Kind;

// A plain material's own colour is ignored, in pictures and models alike.
Vec4 tint_of(const Material& material) {
    return shader_kind(material) == Kind::plain ? Vec4(1.f) : material.color.vector();
}

template <class T>
T property(const std::map<std::string, T>& properties, const std::string& name, T otherwise) {
    const auto found = properties.find(name);
    return found == properties.end() ? otherwise : found->second;
}

}  // namespace

FlatStyle flat_style(const Material& material, const Image* image) {
    const Kind kind = shader_kind(material);
    if (kind == Kind::peephole) {
        return {
            FlatShading::peephole, nullptr, false,
            Vec3(Vec2(property(material.vectors, "_Center", Vec4(.5f))), property(material.floats, "_Radius", .09f))};
    }
    return {kind == Kind::grey ? FlatShading::grey_picture : FlatShading::picture, image, kind != Kind::overlay};
}

// White tinted with (1, .5, 0, .5) becomes (128, 64, 0, 128); an additive material gets alpha 0
// instead, so it covers nothing.
glm::u8vec4 flat_colour(const Material& material, Color own) {
    return premultiplied(own.vector() * tint_of(material), shader_kind(material) == Kind::additive);
}

ModelLook model_look(const Material& material) {
    const Kind kind = shader_kind(material);
    const Color tint = Color::from(tint_of(material));
    const bool lit = kind == Kind::lit || kind == Kind::grey;
    // Brightness multiplies the squared channels: a lit .5 gives .25 * 1.2 = .3. Alpha is neither
    // squared nor brightened.
    return {.tint = Vec4(linear(tint) * (lit ? actor_brightness : 1.f), tint.a),
            .emission = linear(material.emission),
            .lit = lit,
            .grey = kind == Kind::grey};
}

}  // namespace engine
