/*
 * Bakes every sound recipe below the content folder into a WAV clip named after the recipe. The
 * sources are read as text and parsed into one book, which then decides both which old clips are
 * removed and which are written.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "bake/sounds/mastering.h"
#include "bake/sounds/recipe_reader.h"
#include "bake/sounds/synthesis.h"
#include "bake/step.h"

namespace {

namespace fs = std::filesystem;

std::vector<sounds::SourceFile> read_sources(const fs::path& folder) {
    std::vector<sounds::SourceFile> files;
    for (const fs::path& path : bake::files_below(folder, ".yaml")) {
        std::ifstream stream(path);
        if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
        files.push_back({path.string(), {std::istreambuf_iterator<char>(stream), {}}});
    }
    return files;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream stream(path, std::ios::binary);
    // The flush brings out a failed write here; left to the destructor, it would go unnoticed.
    if (!(stream << bytes << std::flush)) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

void bake_sounds(const fs::path& content_folder, const fs::path& baked_folder) {
    // The whole book is read before the baked folder is touched, so a recipe that throws leaves
    // the earlier clips as they were.
    const sounds::RecipeBook book = sounds::read_recipes(read_sources(content_folder / "sounds"));
    const fs::path clips = baked_folder / "sounds";
    fs::create_directories(clips);
    // The clip of a renamed sound must not live on and hide a reference to the old name.
    for (const fs::path& path : bake::files_below(clips, ".wav")) {
        if (!book.contains(path.stem())) fs::remove(path);
    }
    for (const auto& [name, recipe] : book) {
        write_file(clips / (name + ".wav"), sounds::encode_wav(master(synthesise(recipe), recipe)));
    }
}

}  // namespace

int main(int argc, char** argv) { return bake::run_step(argc, argv, bake_sounds); }
