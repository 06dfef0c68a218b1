/*
 * Finds shaders in a fixed table and materials among the content documents, and tells which
 * properties a shader takes.
 */
#include "engine/render/material.h"

namespace engine {

Asset<Shader> Shader::find(std::string_view name) {
    const auto make = [](const char* name, Kind kind) { return std::make_shared<const Shader>(Shader{name, kind}); };
    // Built on the first call and shared from then on, so equal names give the same object. An
    // unknown name gives null.
    static const std::array shaders{
        make("Lit", Kind::lit),
        make("Unlit/Transparent", Kind::transparent),
        make("Unlit/Plain", Kind::plain),
        make("Unlit/Additive", Kind::additive),
        make("Unlit/Overlay", Kind::overlay),
        make("Unlit/Grey", Kind::grey),
        make("Unlit/Peephole", Kind::peephole),
    };
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found == shaders.end() ? nullptr : *found;
}

bool Shader::has_property(std::string_view property) const {
    if (property == "_Color") return kind != Kind::plain;
    if (property == "_EmissionColor") return kind == Kind::lit;
    // The two peephole properties are refused by the other kinds.
    return kind == Kind::peephole && (property == "_Radius" || property == "_Center");
}

std::shared_ptr<Material> Material::find(std::string_view name) { return find_document<Material>("materials", name); }

}  // namespace engine
