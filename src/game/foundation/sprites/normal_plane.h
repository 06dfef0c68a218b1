#pragma once

#include "game/foundation/objects/w_go.h"

namespace vorn {

/// A textured quad that builds itself, once, from an atlas image. Its units are the atlas's: about one a pixel.
class NormalPlane : public WGo {
    COMPONENT(NormalPlane, WGo)

    static constexpr int W = 0, H = 1, X = 0, Y = 1;
    static constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3;
    ENUM(VertexIndex, LeftTop, RightTop, LeftBottom, RightBottom);

    SpriteName load_sprite_name;  // empty: the object brings its own renderer
    Asset<Texture> texture;
    bool pixel_type = false;                       // else the rectangle is in fractions of the texture
    float tx = 0.f, ty = 0.f, tw = 0.f, th = 0.f;  // from the texture's upper left
    Vec2 size{1.f};
    Vec2 pivot;  // from the quad's upper left
    std::string shader_name = "Unlit/Transparent";
    Color material_color = colors::white;
    FIELDS(load_sprite_name, texture, pixel_type, tx, ty, tw, th, size, pivot, shader_name, material_color)

    /// Builds the quad now instead of at its start.
    virtual void makeInit();
    void setBySriteManager();
    /// Counts as built, for an owner that sets the parts up itself.
    void createPlane() { _creted_flag = true; }
    bool is_built() const { return _creted_flag; }

    void CreateMeshRendererInRunningTime(std::string_view texture_name);
    /// With a material of its own, for `texture`.
    void CreateMeshRendererInRunningTime();
    void setTextureResource(std::string_view name);
    virtual void calculateUV();
    virtual void CreateMeshInRunningTime();

    Vec3 GetVertex(VertexIndex corner) const;
    float GetLeftSize() const { return pivot[X]; }
    float GetRightSize() const { return size[W] - pivot[X]; }
    float GetUpSize() const { return pivot[Y]; }
    float GetDownSize() const { return size[H] - pivot[Y]; }
    /// Nothing while the quad is not built.
    std::optional<float> getLocalBoundLeft() const;
    std::optional<float> getLocalBoundRight() const;

    /// Builds the quad if need be. False when it cannot be tinted.
    bool ChangeColor(Color color);

    /// Left u, lower v, right u, upper v.
    Vec4 uv_rect() const { return _gl_tv; }

protected:
    /// A column's x and u, or a row's y and v.
    struct GridLine {
        float position, uv;
    };

    void on_start() override { makeInit(); }
    /// Columns from the left, rows from the top. A mesh that is there already stays.
    void build_grid(std::span<const GridLine> columns, std::span<const GridLine> rows);

private:
    void add_renderer(std::shared_ptr<Material> material);
    std::optional<float> scaled_bound(float extent) const;

    bool _creted_flag = false;
    Vec4 _gl_tv;
    Ref<Renderer> _rend;
};

}  // namespace vorn
