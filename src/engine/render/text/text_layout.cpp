/*
 * Decodes UTF-8 into code points and breaks them into lines measured with the shared font's
 * advances. The constructor splits the text at line feeds, and each paragraph then gives up one
 * line after another until nothing is left. Pen positions and widths are in font heights, so a
 * layout does not depend on the drawn size.
 */
#include "engine/render/text/text_layout.h"

#include <bit>

#include "engine/render/text/font.h"

namespace engine {
namespace {

TextLayout::Line set_line(std::u32string_view letters) {
    TextLayout::Line line;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // The pen position is stored before the advance is added, so a letter's `x` is also the
        // width of all letters before it.
        line.letters.push_back({letters[index], line.width});
        line.width += Font::shared().advance(letters[index], index + 1 < letters.size() ? letters[index + 1] : 0);
    }
    return line;
}

/// How many letters go on the first line: whole words, or as much as fits of a word that is too long alone.
std::size_t first_line_length(std::u32string_view paragraph, float wrap_width) {
    const TextLayout::Line whole = set_line(paragraph);
    if (whole.width <= wrap_width || paragraph.empty()) return paragraph.size();
    // At least one letter is taken however narrow the wrap, or `add_paragraph` would not end.
    std::size_t fitting = 1;
    while (fitting + 1 < paragraph.size() && whole.letters[fitting + 1].x <= wrap_width) ++fitting;
    // The search includes the letter just past the fitting ones: in "ab cd" with 2 fitting, the
    // blank at 2 lets all of "ab" stay.
    const std::size_t blank = paragraph.rfind(U' ', fitting);
    return blank == paragraph.npos || blank == 0 ? fitting : blank;
}

void add_paragraph(std::u32string_view paragraph, float wrap_width, std::vector<TextLayout::Line>& lines) {
    // The body runs once even for an empty paragraph, which keeps blank lines.
    do {
        const std::size_t length = wrap_width > 0.f ? first_line_length(paragraph, wrap_width) : paragraph.size();
        lines.push_back(set_line(paragraph.substr(0, length)));
        // The blanks at a break are dropped, so the next line starts with a word.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

}  // namespace

std::u32string decode_utf8(std::string_view utf8) {
    std::u32string letters;
    for (std::size_t next = 0; next < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[next++]);
        // The leading ones give the sequence length, 0 for ASCII. For C3 A9 that is 2: the lead
        // leaves 3, and 3 << 6 | 0x29 is 0xE9.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && next < utf8.size() && (utf8[next] & 0xc0) == 0x80; ++read)
            letter = letter << 6 | (utf8[next++] & 0x3f);
        // A broken sequence becomes one question mark, and decoding resumes at the byte that broke
        // it.
        letters += length == 0 || (read == length && length > 1 && length <= 4) ? letter : U'?';
    }
    std::erase(letters, U'\r');
    std::ranges::replace(letters, U'\t', U' ');
    return letters;
}

TextLayout::TextLayout(std::string utf8, float wrap_at) : text(std::move(utf8)), wrap_width(wrap_at) {
    const std::u32string letters = decode_utf8(text);
    // `start` may equal the size, so text that ends in a line feed gets a last empty line, while
    // empty text gets none.
    for (std::size_t start = 0; !letters.empty() && start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        add_paragraph(std::u32string_view(letters).substr(start, end - start), wrap_width, lines);
        start = end + 1;
    }
    for (const Line& line : lines) width = std::max(width, line.width);
}

}  // namespace engine
