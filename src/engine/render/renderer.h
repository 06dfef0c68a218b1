#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
struct TextLayout;

/// Anything drawn. `set_enabled` shows and hides it. All queries give the same answers when nothing is drawn.
class Renderer : public Component {
    COMPONENT(Renderer, Component)

    /// The world box, right at once after any change, also under an inactive ancestor. Of size zero while the own
    /// object is switched off.
    Bounds bounds() const;
    /// Running, and within the view and the layers of some camera.
    bool is_visible() const;

    /// What it is drawn with now: shared with other renderers until `own_material` is called. Never null: without one
    /// of its own, a renderer has the default of its kind.
    std::shared_ptr<Material> shared_material() const;
    void set_shared_material(std::shared_ptr<Material> shared);
    /// This renderer's own copy, made at the first call. A copy of the renderer gets a copy of it.
    Material& own_material();

    virtual Bounds local_bounds() const = 0;
    virtual void draw(DrawList& list) const = 0;
    /// Does ahead, into a list that it may be drawn in, what its first draw would cost, whether it shows or not.
    virtual void prepare(DrawList&) const {}
    /// Those made since the last call that have something to prepare: a renderer that waits, switched off, for the
    /// middle of play, such as a flash round the screen, then costs its first frame no more than any other.
    static std::vector<Ref<Renderer>> take_unprepared();

    int order = 0;  // among blended things, a lower one is drawn first whatever its depth

protected:
    const Material& current_material() const;
    /// For `take_unprepared`.
    void await_preparation();
    /// The box of `bounds()`, for the kinds that do not simply follow their transform.
    virtual Bounds world_bounds() const;

private:
    virtual const std::shared_ptr<Material>& default_material() const;

    std::shared_ptr<Material> material;
    std::optional<Material> own_material_;
    FIELDS(order, material, own_material_)
};

class MeshRenderer : public Renderer {
    COMPONENT(MeshRenderer, Renderer)

    Asset<Mesh> mesh;
    bool cast_shadow = true;
    /// Where a model of it hides one that has a silhouette, the silhouette is drawn over it.
    bool reveals_hidden = false;
    /// The colour of its model where a revealing one hides it; its alpha is how strongly it shows.
    std::optional<Color> silhouette;
    FIELDS(mesh, cast_shadow, reveals_hidden, silhouette)

    Bounds local_bounds() const override;
    void draw(DrawList& list) const override;

private:
    const std::shared_ptr<Material>& default_material() const override;
};

/// A sprite of the atlas in the xy plane, seen from both sides.
class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer)

    SpriteName sprite;
    Color color = colors::white;
    Vec2 size;        // local units; zero: the sprite's own, at 100 pixels a unit. A nine-slice keeps its borders.
    Vec2 pivot{.5f};  // the point of the sprite that lies at the object's origin, from the lower left
    float border_scale = 1.f;  // of a nine-slice's borders
    bool hollow = false;  // leaves out a nine-slice's middle, and draws the rest in vertex colours: for smooth pictures
    FIELDS(sprite, color, size, pivot, border_scale, hollow)

    static bool has_sprite(std::string_view name);

    Bounds local_bounds() const override;
    void draw(DrawList& list) const override;
    /// Makes a hollow one's grid and has the device make what draws it.
    void prepare(DrawList& list) const override;

protected:
    void on_create() override;
};

/// UTF-8 text in the xy plane. Lines break at '\n'.
class TextMesh : public Renderer {
    COMPONENT(TextMesh, Renderer)

    ENUM(Alignment, left, center, right);
    ENUM(Anchor, top, middle, bottom);

    std::string text;
    Color color = colors::white;
    float size = .3f;  // the height of the font, in local units
    Alignment alignment = Alignment::center;
    Anchor anchor = Anchor::middle;
    float outline = .09f;  // as a fraction of `size`
    Color outline_color{.086f, .071f, .188f, 1.f};
    float wrap_width = 0.f;  // above 0: longer lines break between words
    float fit_width = 0.f;   // above 0: a wider text shrinks to this width
    FIELDS(text, color, size, alignment, anchor, outline, outline_color, wrap_width, fit_width)

    Bounds local_bounds() const override;
    /// What is drawn, in local units: the letters' own ink with their outline, descenders and all, where
    /// `local_bounds` is the box of the lines that they are set in. Nothing for a text without ink.
    std::optional<Bounds> ink_bounds() const;
    void draw(DrawList& list) const override;

private:
    const TextLayout& layout() const;
    /// Local units to one unit of the layout.
    float drawn_size() const;
    /// How far the outline reaches past the ink, before it is swelled and hung low, in font heights.
    float outline_swell() const;
    /// Each letter that has ink, with its pen on the baseline in font heights, the whole text set `drop` lower.
    void each_letter(float drop, const std::function<void(const Vec4& box, const Vec4& uv, Vec2 pen)>& visit) const;

    mutable std::shared_ptr<const TextLayout> layout_;
};

/// A ribbon through points that faces the camera.
class LineRenderer : public Renderer {
    COMPONENT(LineRenderer, Renderer)

    std::vector<Vec3> points;
    bool use_world_space = false;
    float start_width = .05f;  // world units, whatever the transform's scale
    float end_width = .05f;
    Color start_color = colors::white;
    Color end_color = colors::white;
    SpriteName sprite;  // optional: stretched along the line
    FIELDS(points, use_world_space, start_width, end_width, start_color, end_color, sprite)

    Bounds local_bounds() const override;
    void draw(DrawList& list) const override;

private:
    Bounds world_bounds() const override;
};

/// A picture laid on the ground (y = 0) below its object.
class Projector : public Renderer {
    COMPONENT(Projector, Renderer)

    SpriteName sprite;
    Color color = colors::white;
    float orthographic_size = 1.f;  // half the width, in world units
    FIELDS(sprite, color, orthographic_size)

    Bounds local_bounds() const override;
    void draw(DrawList& list) const override;

private:
    Bounds world_bounds() const override;
};

}  // namespace engine
