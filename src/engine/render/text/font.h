#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/drawing/image.h"

namespace engine {

/// The game's type: a Latin face, and a Korean one for what that lacks. All measures are in font heights.
class Font {
public:
    /// A letter's distance field in the atlas: 0.5 on its edge, rising inward.
    struct Glyph {
        Vec4 box;  // left, bottom, right and top, from the pen on the baseline
        Vec4 uv;
    };

    /// How far from an edge the distance field falls to 0.
    static constexpr float field_reach = 8.f / 44.f;
    static constexpr float capital_height = .68f;

    /// Throws ContentError when a font file is not installed.
    static Font& shared();
    ~Font();

    /// False for a letter that no face has.
    bool covers(char32_t letter);
    /// How far the pen moves past `letter`, with the kerning toward `next` (0 for none).
    float advance(char32_t letter, char32_t next);
    /// Renders the letter into the atlas at its first use.
    const Glyph& glyph(char32_t letter);
    const Image& atlas() const { return atlas_; }

private:
    struct Faces;

    Font();
    Glyph render(char32_t letter);
    Vec2i reserve(Vec2i size);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Image atlas_;  // its texels reach only as far down as the letters
    Vec2i shelf_end_;
    int shelf_height_ = 0;
};

}  // namespace engine
