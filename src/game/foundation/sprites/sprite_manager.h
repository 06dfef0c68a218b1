#pragma once

#include "game/prelude.h"

namespace vorn {

class WGo;

/// The scene's registry of atlas images, and the materials that their quads share.
class SpriteManager : public Component {
    COMPONENT(SpriteManager, Component)

    static constexpr std::string_view NORMAL_TYPE = "NORMAL_PLANE";
    static constexpr std::string_view SCRETCH_TYPE = "SCRETCH_PLANE";

    struct IMAGE_INFO {
        std::string name;
        std::string texture_name;
        std::string type;
        float tx = 0.f, ty = 0.f, tw = 0.f, th = 0.f;  // pixels, from the texture's upper left
        float size_w = 0.f, size_h = 0.f;
        float pivot_x = 0.f, pivot_y = 0.f;  // from the quad's upper left
    };

    std::vector<std::string> file_name;  // the atlas descriptions: text resources
    FIELDS(file_name)

    static Ref<SpriteManager> instance();
    static bool IsAlreadyExit() { return bool(instance()); }

    void Init();
    bool load_flag() const { return _load_flag; }
    /// False when there is no such file. A malformed line is logged and changes nothing.
    bool loadImageInfo(std::string_view file);
    void insertImageInfo(IMAGE_INFO info) { _list.push_back(std::move(info)); }
    /// The first of that name, or null. Good until the next insertion.
    IMAGE_INFO* searchImageInfo(std::string_view name);

    /// A built quad of the entry's type on a new object; empty for an unknown type.
    Ref<WGo> createImage(const std::string& object_name, const IMAGE_INFO& info);
    /// First turns the entry, for good, into one pixel of the texture "in_game_ui".
    Ref<WGo> createImage(std::string_view tag, const std::string& object_name);
    Ref<WGo> createNormalType(const std::string& object_name, const IMAGE_INFO& info);
    Ref<WGo> createScrethType(const std::string& object_name, const IMAGE_INFO& info);

    std::shared_ptr<Material> searchMaterial(std::string_view material_name) const;
    /// Shared by texture, shader and colour, alpha aside. Null for an unknown shader.
    std::shared_ptr<Material> createMaterial(std::string_view shader_name, std::string_view texture_name, Color color);
    /// One that is not shared.
    static std::shared_ptr<Material> make_material(std::string_view shader_name, Asset<Texture> texture, Color color);

private:
    void on_create() override { Init(); }
    bool read_line(std::string_view line);

    std::vector<IMAGE_INFO> _list;
    std::optional<std::size_t> cur_info;  // the entry that the reader is filling
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _list_material;
    bool _load_flag = false;
    bool _init_done = false;
};

}  // namespace vorn
