#pragma once

#include <string>
#include <vector>

namespace engine {

/// A text broken into lines. Widths are in font heights.
struct TextLayout {
    struct Letter {
        char32_t code;
        float x;  // of the pen, from the line's start
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0.f;
    };

    static constexpr float line_step = 1.2f;

    /// `wrap_at` above 0 breaks longer lines between words. Bytes that are not UTF-8 show as question marks.
    TextLayout(std::string utf8, float wrap_at);

    float height() const { return lines.empty() ? 0.f : 1.f + line_step * static_cast<float>(lines.size() - 1); }

    std::string text;
    float wrap_width;
    std::vector<Line> lines;
    float width = 0.f;
};

std::u32string decode_utf8(std::string_view utf8);

}  // namespace engine
