/*
 * Turns letters into distance fields packed in one atlas texture, and measures how far the pen
 * moves past them. A request for a glyph is met from the cache, or else the outline is loaded,
 * thickened, rasterised, turned into a field and copied to a place that `reserve` hands out.
 * Advances come from unscaled font units and do not touch the atlas. Both paths pick the face
 * through `Faces::find`. When the atlas is full, the glyph cache is emptied with it, so a
 * reference from `glyph` holds only until a later call renders a letter.
 */
#include "engine/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/content.h"
#include "engine/render/text/distance_field.h"

namespace engine {
namespace {

// `Font::field_reach` is 8 / 44 of a height, so at this scale the reach comes to a whole 8 texels.
constexpr int texels_per_height = 44;
constexpr int atlas_side = 1536;

struct FaceFile {
    const char* path;
    const char* package;
    float scale;         // evens out the faces' apparent sizes
    float added_weight;  // likewise their strokes, in font heights
};
constexpr std::array<FaceFile, 2> face_files{{
    {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf", "fonts-league-spartan", 1.f, 0.f},
    {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", "fonts-nanum", .88f, .028f},
}};

}  // namespace

struct Font::Faces {
    struct Letter {
        FT_Face face;
        FT_UInt index;
        const FaceFile& file;

        float in_heights(FT_Pos font_units) const {
            return static_cast<float>(font_units) / face->units_per_EM * file.scale;
        }
    };

    Faces() {
        if (FT_Init_FreeType(&library)) throw ContentError("FreeType cannot start");
    }
    // Closing the library also frees the faces opened from it.
    ~Faces() { FT_Done_FreeType(library); }

    // Opens a face at its first use, so the second file is needed only once a letter is not in the
    // first, and the error surfaces there.
    FT_Face open(std::size_t number) {
        if (faces[number]) return faces[number];
        const FaceFile& file = face_files[number];
        if (FT_New_Face(library, file.path, 0, &faces[number])) {
            throw ContentError(std::string(file.path) + " cannot be read; install the package " + file.package);
        }
        // The size is in 1/64 points, and at 72 dpi a point is a texel: 44 * 64 = 2816 for the
        // first face, 44 * .88 * 64 = 2478 for the second.
        FT_Set_Char_Size(faces[number], 0, round_to_int(texels_per_height * file.scale * 64.f), 72, 72);
        return faces[number];
    }

    /// The first face's "missing" box when neither has the letter.
    Letter find(char32_t letter) {
        for (std::size_t number = 0; number < faces.size(); ++number) {
            if (const FT_UInt index = FT_Get_Char_Index(open(number), letter))
                return {faces[number], index, face_files[number]};
        }
        return {faces[0], 0, face_files[0]};
    }

    FT_Library library = nullptr;
    std::array<FT_Face, face_files.size()> faces{};
};

Font::Font() : faces_(std::make_unique<Faces>()), atlas_{.width = atlas_side, .height = atlas_side, .channels = 1} {}

Font::~Font() = default;

bool Font::covers(char32_t letter) { return faces_->find(letter).index != 0; }

Font& Font::shared() {
    static Font font;
    return font;
}

float Font::advance(char32_t letter, char32_t next) {
    const Faces::Letter found = faces_->find(letter);
    // The advance without kerning is kept per letter. If loading fails, the entry stays 0 and is
    // not tried again.
    const auto [entry, is_new] = advances_.try_emplace(letter, 0.f);
    if (is_new && !FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_SCALE)) {
        entry->second = found.in_heights(found.face->glyph->advance.x);
    }
    FT_Vector kerning{};
    // Kerning is looked up within the face of `letter`, even when `next` would be drawn from the
    // other one.
    FT_Get_Kerning(found.face, found.index, FT_Get_Char_Index(found.face, next), FT_KERNING_UNSCALED, &kerning);
    return entry->second + found.in_heights(kerning.x);
}

const Font::Glyph& Font::glyph(char32_t letter) {
    if (const auto found = glyphs_.find(letter); found != glyphs_.end()) return found->second;
    // `render` may empty `glyphs_` through `reserve`, so the entry is made after it returns.
    const Glyph rendered = render(letter);
    return glyphs_[letter] = rendered;
}

Font::Glyph Font::render(char32_t letter) {
    const Faces::Letter found = faces_->find(letter);
    const FT_GlyphSlot slot = found.face->glyph;
    if (FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_Outline_Embolden(&slot->outline, round_to_int(found.file.added_weight * texels_per_height * 64.f));
    // A blank such as a space gets an all-zero glyph, which is cached like others but takes no
    // room in the atlas.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};

    const int reach = round_to_int(field_reach * texels_per_height);
    const Image field =
        distance_field(slot->bitmap.buffer, Vec2i(slot->bitmap.width, slot->bitmap.rows), slot->bitmap.pitch, reach);
    // `reserve` may clear the texels, so it has to run before they are resized and written.
    const Vec2i size(field.width, field.height), place = reserve(size);
    // Down to the blank row under the letter, which filtering reads as well.
    const std::size_t rows = std::min(place.y + size.y + 1, atlas_side);
    atlas_.texels.resize(std::max(atlas_.texels.size(), rows * atlas_side), 0);
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(&field.texels[row * size.x], size.x, &atlas_.texels[(place.y + row) * atlas_side + place.x]);
    }
    ++atlas_.revision;
    // The field is wider than the bitmap by the reach on each side: a bitmap that starts 2 texels
    // right of the pen has its field start at -6.
    const int left = slot->bitmap_left - reach, top = slot->bitmap_top + reach;
    // Atlas rows count downward but v counts upward: a field 48 rows high at row 0 spans v from
    // 1488 / 1536 to 1.
    return {Vec4(left, top - size.y, left + size.x, top) / static_cast<float>(texels_per_height),
            Vec4(place.x, atlas_side - place.y - size.y, place.x + size.x, atlas_side - place.y) /
                static_cast<float>(atlas_side)};
}

// Fills shelves from left to right and starts a new one below the tallest letter so far. The extra
// texel in width and height keeps filtering from picking up a neighbour.
Vec2i Font::reserve(Vec2i size) {
    if (shelf_end_.x + size.x > atlas_side) shelf_end_ = {0, shelf_end_.y + std::exchange(shelf_height_, 0)};
    if (atlas_.texels.empty() || shelf_end_.y + size.y > atlas_side) {
        // Some 800 letters fit. After that the atlas starts afresh, at the price of wrong letters for one frame.
        atlas_.texels.clear();
        glyphs_.clear();
        shelf_end_ = {};
        shelf_height_ = 0;
    }
    shelf_height_ = std::max(shelf_height_, size.y + 1);
    return std::exchange(shelf_end_, shelf_end_ + Vec2i(size.x + 1, 0));
}

}  // namespace engine
