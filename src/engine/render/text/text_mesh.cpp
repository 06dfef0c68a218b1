/*
 * Draws a text as one textured quad per letter, with an optional outline as a second set of quads
 * laid down first. Measuring and drawing share the cached layout, which is in font heights, and
 * `drawn_size` turns it into the object's units. `each_letter` walks the layout and places the pen
 * for both `ink_bounds` and `draw`, so the two agree on where letters stand.
 */
#include "engine/render/drawing/appearance.h"
#include "engine/render/renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

namespace engine {
namespace {

/// The share of a width that lies left of the origin.
float share_left(TextMesh::Alignment alignment) {
    return alignment == TextMesh::Alignment::left ? 0.f : alignment == TextMesh::Alignment::right ? 1.f : .5f;
}

/// The share of a height that lies above the origin.
float share_above(TextMesh::Anchor anchor) {
    return anchor == TextMesh::Anchor::top ? 0.f : anchor == TextMesh::Anchor::bottom ? 1.f : .5f;
}

// The weights add up to .8, so white turns into a grey of .8; alpha is kept.
Color greyed(Color color) {
    return Color::from(Vec4(Vec3(glm::dot(Vec3(color.vector()), Vec3(.24f, .46f, .1f))), color.a));
}

}  // namespace

REGISTER_COMPONENT(TextMesh)

const TextLayout& TextMesh::layout() const {
    // The layout works in font heights: a wrap width of 6 at size 2 wraps at 3. Without a positive
    // size there is no wrapping and no division.
    const float wrap_at = wrap_width > 0.f && size > 0.f ? wrap_width / size : 0.f;
    if (!layout_ || layout_->text != text || layout_->wrap_width != wrap_at)
        layout_ = std::make_shared<TextLayout>(text, wrap_at);
    return *layout_;
}

// Shrinks the text to fit but does not enlarge it: a width of 10 at size .5 takes 5, so a
// `fit_width` of 4 gives .4. A layout of width 0 keeps `size`, so nothing is divided by 0.
float TextMesh::drawn_size() const {
    const float width = layout().width;
    return fit_width > 0.f && width * size > fit_width ? fit_width / width : size;
}

Bounds TextMesh::local_bounds() const {
    const Vec2 whole = Vec2(layout().width, layout().height()) * drawn_size();
    // The centre comes first, then the whole size: left-aligned text has its centre half a width
    // to the right, and top-anchored text half a height down.
    return {Vec3(Vec2(.5f - share_left(alignment), share_above(anchor) - .5f) * whole, 0.f), Vec3(whole, 0.f)};
}

// The cap leaves room for the widening by 1.15 in `draw`: .7 * 1.15 is .805 of the reach, still
// inside the part where the field falls.
float TextMesh::outline_swell() const { return outline > 0.f ? std::min(outline, Font::field_reach * .7f) : 0.f; }

void TextMesh::each_letter(float drop, const std::function<void(const Vec4&, const Vec4&, Vec2)>& visit) const {
    Font& font = Font::shared();
    // Capitals are centred in the first line's height: anchored at the top and without a drop, the
    // baseline is at -.5 - .34 = -.84.
    float baseline = layout().height() * share_above(anchor) - .5f - Font::capital_height / 2.f - drop;
    for (const TextLayout::Line& line : layout().lines) {
        for (const TextLayout::Letter& letter : line.letters) {
            const Font::Glyph& glyph = font.glyph(letter.code);
            if (glyph.box.z > glyph.box.x)
                visit(glyph.box, glyph.uv, Vec2(letter.x - line.width * share_left(alignment), baseline));
        }
        baseline -= TextLayout::line_step;
    }
}

std::optional<Bounds> TextMesh::ink_bounds() const {
    if (text.empty()) return std::nullopt;
    // A letter's field reaches past its ink by the field's reach, and the outline past the ink by its swell, hung low.
    const float width = outline_swell(), swell = width * 1.15f, drop = width * .35f;
    // The infinite start makes the first visited letter set both corners; if all letters are
    // blank, `low` stays above `high` and there are no bounds.
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    each_letter(0.f, [&](const Vec4& field, const Vec4&, Vec2 pen) {
        low = glm::min(low, pen + Vec2(field) + Font::field_reach - Vec2(swell, swell + drop));
        high = glm::max(high, pen + Vec2(field.z, field.w) - Font::field_reach + swell);
    });
    if (low.x > high.x) return std::nullopt;
    low *= drawn_size();
    high *= drawn_size();
    return Bounds{Vec3((low + high) / 2.f, 0.f), Vec3(high - low, 0.f)};
}

void TextMesh::draw(DrawList& list) const {
    const Bounds box = world_bounds();
    if (text.empty() || color.a <= 0.f || !list.frustum().touches(box.center, box.extents())) return;

    Font& font = Font::shared();
    const Material& look = current_material();
    const Mat4& matrix = object().world_matrix();
    const Vec3 origin(matrix[3]), right = Vec3(matrix[0]) * drawn_size(), up = Vec3(matrix[1]) * drawn_size();
    const auto draw_letters = [&](Color ink, float swell, float drop) {
        const glm::u8vec4 colour = flat_colour(look, ink);
        // The field drops from .5 to 0 over the reach, so a swell moves the edge down in
        // proportion: none gives .5, and .805 of the reach gives .0975.
        const float ink_edge = .5f - .5f * swell / Font::field_reach;
        each_letter(drop, [&](const Vec4& field, const Vec4& uv, Vec2 pen) {
            const Vec2 half = (Vec2(field.z, field.w) - Vec2(field)) / 2.f;
            const Vec2 centre = pen + Vec2(field) + half;
            list.add_quad(origin + right * centre.x + up * centre.y, right * half.x, up * half.y, uv, colour, ink_edge);
        });
    };

    list.begin_flat({FlatShading::text, &font.atlas(), flat_style(look, nullptr).hidden_by_models}, origin, order);
    if (outline > 0.f) {
        // Hung a little low, the outline doubles as a drop shadow.
        const float width = outline_swell();
        // The outline fades with the text: alphas of .8 and .5 give .4.
        draw_letters(outline_color.with_alpha(outline_color.a * color.a), width * 1.15f, width * .35f);
    }
    draw_letters(shader_kind(look) == Shader::Kind::grey ? greyed(color) : color, 0.f, 0.f);
}

}  // namespace engine
