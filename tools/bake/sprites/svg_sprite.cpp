/*
 * Turns an SVG file into a sprite, with its options read from attributes of the <svg> tag. RootTag
 * finds that tag by plain text search and reports bad values with file and line. render_svg works
 * out size, border and density from it, then runs rsvg-convert unless the cache already holds a
 * render of the same source. The gray variant is made from the loaded picture, after the cache.
 */
#include "bake/sprites/svg_sprite.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace bake {
namespace {

/// The opening <svg> tag of a file.
class RootTag {
public:
    RootTag(const std::filesystem::path& path, const std::string& source) {
        // Without a tag the position is clamped to the end of the source, so the text stays empty
        // and side() reports the missing attribute.
        const std::size_t start = std::min(source.find("<svg"), source.size());
        origin_ = fmt::format("{}:{}", path.string(), 1 + std::count(source.begin(), source.begin() + start, '\n'));
        text_ = source.substr(start, source.find('>', start) - start);
        // attribute() looks for a space before the name, so attributes on lines of their own need
        // this.
        std::ranges::replace_if(
            text_, [](char letter) { return letter == '\n' || letter == '\t'; }, ' ');
    }

    const std::string& origin() const { return origin_; }

    int side(const std::string& name) const {
        float pixels = 0.f;
        // A missing or unreadable value leaves 0 or becomes it, which the range check below
        // rejects.
        if (auto value = attribute(name)) *value >> pixels;
        if (pixels < 1.f || pixels > largest_sprite_side) {
            fail(fmt::format("give the <svg> tag a {} of 1 to {} pixels", name, largest_sprite_side));
        }
        return static_cast<int>(std::lround(pixels));
    }

    std::array<int, 4> border(int width, int height) const {
        auto value = attribute("data-slice");
        if (!value) return {};
        int left = 0, top = 0, right = 0, bottom = 0;
        // Opposite borders may meet but not overlap: 32 and 32 fit a width of 64, 32 and 33 do
        // not.
        if (!(*value >> left >> top >> right >> bottom) || std::min({left, top, right, bottom}) < 0 ||
            left + right > width || top + bottom > height) {
            fail("data-slice must be \"LEFT TOP RIGHT BOTTOM\" in whole pixels that fit inside the picture");
        }
        return {left, top, right, bottom};
    }

    std::vector<SvgVariant> variants() const {
        std::vector<SvgVariant> variants{SvgVariant::plain};
        // For the variants the mere presence of an attribute counts. The value of data-large is
        // read later, as the width of that variant.
        if (attribute("data-large")) variants.push_back(SvgVariant::large);
        if (attribute("data-gray")) variants.push_back(SvgVariant::gray);
        return variants;
    }

    [[noreturn]] void fail(const std::string& remedy) const { throw std::runtime_error(origin_ + ": " + remedy); }

private:
    std::optional<std::istringstream> attribute(const std::string& name) const {
        // The leading space keeps "width" from matching inside "stroke-width".
        const std::size_t found = text_.find(" " + name + "=");
        if (found == text_.npos) return std::nullopt;
        // Skips the space, the name, the equals sign and the quote: for width that is 5 + 3 = 8
        // characters. The clamp matters when the tag ends early, as substr throws beyond the end.
        return std::istringstream(text_.substr(std::min(found + name.size() + 3, text_.size())));
    }

    std::string origin_;
    std::string text_;
};

bool run_program(std::vector<std::string> words) {
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must not change until the program has been started.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0; an end by a signal counts as failure too.
    return posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(process, &status, 0) == process && status == 0;
}

std::string read_source(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void make_gray(Picture& picture) {
    for (Pixel& pixel : picture.pixels) {
        // Green counts double, and dividing by 6 instead of 4 also darkens to two thirds: opaque
        // white becomes 1020 / 6 = 170. Alpha stays, and no channel can rise above it.
        pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>((pixel[0] + 2 * pixel[1] + pixel[2]) / 6);
    }
}

}  // namespace

std::vector<SvgVariant> svg_variants(const std::filesystem::path& path) {
    return RootTag(path, read_source(path)).variants();
}

SpritePicture render_svg(const std::filesystem::path& path, SvgVariant variant, bool stand_alone,
                         const std::filesystem::path& cache_folder) {
    const std::string source = read_source(path);
    const RootTag root(path, source);
    const int width = root.side(variant == SvgVariant::large ? "data-large" : "width");
    // Keeps the proportions, multiplying before the whole-number division: 64 by 48 with
    // data-large 128 gives 48 * 128 / 64 = 96.
    const int height = root.side("height") * width / root.side("width");

    SpritePicture sprite{.name = path.stem(), .origin = root.origin(), .border = root.border(width, height)};
    sprite.group = path.parent_path().filename();
    if (variant != SvgVariant::plain) sprite.name += variant == SvgVariant::large ? "_large" : "_gray";
    // The game's bordered quads take a border to be as many texels as pixels.
    if (!stand_alone && sprite.border == std::array<int, 4>{}) sprite.density = density_for(width, height);

    // An edited source gets a new hash and so a new file. Variant and density are in the name
    // because they change the size of the render.
    const std::filesystem::path cached =
        cache_folder / fmt::format("{}-{}-{:x}.png", sprite.name, sprite.density, std::hash<std::string>()(source));
    if (!std::filesystem::exists(cached)) {
        // The render gets its final name when it is complete, so an interrupted run leaves nothing
        // that passes for a cached picture.
        const std::string partial = cached.string() + ".partial";
        if (!run_program({"rsvg-convert", "--width", std::to_string(width * sprite.density), "--height",
                          std::to_string(height * sprite.density), "--output", partial, path})) {
            root.fail("rsvg-convert failed; mend the SVG, or install librsvg2-bin");
        }
        std::filesystem::rename(partial, cached);
    }
    sprite.picture = Picture::load(cached);
    // The cached file keeps its colours, so this runs after each load, whether or not the render
    // is new.
    if (variant == SvgVariant::gray) make_gray(sprite.picture);
    return sprite;
}

}  // namespace bake
