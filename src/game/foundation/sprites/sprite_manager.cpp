/*
 * Reads atlas descriptions into a list of image entries and makes quads and materials from them.
 * Init loads each named file once, and read_line fills the entry that the latest IMAGE line
 * opened. createImage picks the plane class by the entry's type; the new plane then comes back
 * here, through searchImageInfo for its numbers and createMaterial for its material. Entries must
 * therefore be in the list before a quad is made from them.
 */
#include "game/foundation/sprites/sprite_manager.h"

#include "engine/render/material.h"
#include "game/foundation/sprites/stretch_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

REGISTER_COMPONENT(SpriteManager)

namespace {

using Tokens = std::vector<std::string>;

/// Writes all four, or none.
bool read_numbers(const Tokens& tokens, std::size_t first, std::array<float*, 4> targets) {
    if (tokens.size() < first + targets.size()) return false;
    const auto values = std::span(tokens).subspan(first, targets.size());
    // All four are tested before the first is written, so a bad last number cannot leave an entry
    // half changed.
    if (!std::ranges::all_of(values, [](const std::string& text) { return parse_float(text).has_value(); }))
        return false;
    for (std::size_t i = 0; i < targets.size(); ++i) *targets[i] = *parse_float(values[i]);
    return true;
}

bool getTextureInfo(SpriteManager::IMAGE_INFO& info, const Tokens& tokens, std::size_t rectangle_at) {
    // Token 1 is the texture's name. The rectangle starts at token 2 or 4, depending on the
    // keyword, so a line needs at least 6 or 8 tokens. The name is stored only once the numbers
    // have passed.
    if (!read_numbers(tokens, rectangle_at, {&info.tx, &info.ty, &info.tw, &info.th})) return false;
    info.texture_name = tokens[1];
    return true;
}

bool getSize(SpriteManager::IMAGE_INFO& info, const Tokens& tokens) {
    return read_numbers(tokens, 1, {&info.size_w, &info.size_h, &info.pivot_x, &info.pivot_y});
}

bool GetType(SpriteManager::IMAGE_INFO& info, const Tokens& tokens) {
    if (tokens.size() > 1) info.type = tokens[1];
    return tokens.size() > 1;
}

template <class Plane>
Ref<WGo> create_plane(const std::string& object_name, const SpriteManager::IMAGE_INFO& info) {
    const Ref<Plane> plane = Object::create(object_name)->add<Plane>();
    plane->load_sprite_name = info.name;
    // The plane looks the entry up again by name, so its numbers come from the first listed entry
    // of that name, not from `info` itself. The object is returned even if the build fails;
    // is_built tells.
    plane->setBySriteManager();
    return plane;
}

// Clamping keeps the result within two hex digits for the material key: .2 gives 51, and 1.5 gives
// 255.
int channel_byte(float channel) { return round_to_int(clamp01(channel) * 255.f); }

}  // namespace

Ref<SpriteManager> SpriteManager::instance() { return scene_instance<SpriteManager>(); }

void SpriteManager::Init() {
    // The flag is set before loading, so a second call does nothing, even after a file was not
    // found.
    if (std::exchange(_init_done, true)) return;
    for (const std::string& file : file_name) {
        if (!file.empty()) loadImageInfo(file);
    }
}

bool SpriteManager::loadImageInfo(std::string_view file) {
    const auto text = Content::text(file);
    if (!text) {
        Log::error("[NEED] atlas description: {}", file);
        return false;
    }
    for (const std::string_view line : split_lines(*text)) {
        // A bad line does not stop the reading; the lines after it still count.
        if (!read_line(line)) Log::error("[CHECK THIS] atlas description {}: {}", file, line);
    }
    _load_flag = true;
    return true;
}

bool SpriteManager::read_line(std::string_view line) {
    const Tokens tokens = StringUtil::tokens_of(line);
    if (tokens.empty()) return true;
    const std::string& keyword = tokens.front();
    if (keyword == "IMAGE") {
        // The lines after a nameless image must not spoil the one before it.
        cur_info.reset();
        if (tokens.size() < 2) return false;
        // An index, since a pointer into _list would not survive its growth. Taken before the
        // insertion, it is the place of the new entry: with 3 entries listed, 3.
        cur_info = _list.size();
        insertImageInfo({.name = tokens[1]});
    }
    // Lines that belong to no image are passed over without an error, as are unknown keywords
    // below.
    if (!cur_info) return true;

    IMAGE_INFO& info = _list[*cur_info];
    if (keyword == "TEXTURE") return getTextureInfo(info, tokens, 2);
    if (keyword == "TEXTURE_PIXEL") return getTextureInfo(info, tokens, 4);
    if (keyword == "SIZE") return getSize(info, tokens);
    if (keyword == "TYPE") return GetType(info, tokens);
    return true;
}

SpriteManager::IMAGE_INFO* SpriteManager::searchImageInfo(std::string_view name) {
    // With duplicate names the earlier entry wins, so loading a file again does not replace its
    // entries.
    const auto found = std::ranges::find(_list, name, &IMAGE_INFO::name);
    return name.empty() || found == _list.end() ? nullptr : &*found;
}

Ref<WGo> SpriteManager::createImage(const std::string& object_name, const IMAGE_INFO& info) {
    if (info.type == SCRETCH_TYPE) return createScrethType(object_name, info);
    // An entry without a TYPE line has an empty type and gives no quad.
    return info.type == NORMAL_TYPE ? createNormalType(object_name, info) : nullptr;
}

Ref<WGo> SpriteManager::createImage(std::string_view tag, const std::string& object_name) {
    IMAGE_INFO* info = searchImageInfo(tag);
    if (!info) return nullptr;
    // The list's own entry is changed, not a copy, because the new plane reads it back by name.
    // Its tx, ty, size and pivot stay, so one pixel is spread over the whole quad.
    info->tw = info->th = 1.f;
    info->texture_name = "in_game_ui";
    info->type = NORMAL_TYPE;
    return createImage(object_name, *info);
}

Ref<WGo> SpriteManager::createNormalType(const std::string& object_name, const IMAGE_INFO& info) {
    return create_plane<NormalPlane>(object_name, info);
}

Ref<WGo> SpriteManager::createScrethType(const std::string& object_name, const IMAGE_INFO& info) {
    return create_plane<StretchPlane>(object_name, info);
}

std::shared_ptr<Material> SpriteManager::searchMaterial(std::string_view material_name) const {
    const auto found = _list_material.find(material_name);
    return found == _list_material.end() ? nullptr : found->second;
}

std::shared_ptr<Material> SpriteManager::createMaterial(std::string_view shader_name, std::string_view texture_name,
                                                        Color color) {
    // White on texture "ui" gives "ui_Unlit/Transparent_FFFFFF". Alpha is not in the key, so a
    // request that differs only in alpha gets the earlier material with the earlier alpha.
    const std::string key = fmt::format("{}_{}_{:02X}{:02X}{:02X}", texture_name, shader_name, channel_byte(color.r),
                                        channel_byte(color.g), channel_byte(color.b));
    if (auto cached = searchMaterial(key)) return cached;
    auto material = make_material(shader_name, Texture::find(texture_name), color);
    // A failure is not stored, so the next request tries the shader again.
    if (material) _list_material[key] = material;
    return material;
}

std::shared_ptr<Material> SpriteManager::make_material(std::string_view shader_name, Asset<Texture> texture,
                                                       Color color) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::find(shader_name);
    if (!material->shader) {
        Log::error("[NEED] Edit - Project Settings - Graphics - Always Included Shaders <{}>", shader_name);
        return nullptr;
    }
    material->texture = std::move(texture);
    if (material->has_property("_Color")) material->color = color;
    return material;
}

}  // namespace vorn
