/*
 * Runs the palette script first, gives its colours to the other scripts and writes the models of
 * them all at once from one shared set.
 */
#include "bake/models/model_script.h"
#include "bake/step.h"

namespace {

void bake_models(const std::filesystem::path& content_folder, const std::filesystem::path& baked_folder) {
    bake::ModelSet set;
    const auto run = [&](const std::filesystem::path& path, const bake::Palette& palette) {
        std::ifstream source(path);
        return bake::run_model_script(source, path.lexically_relative(content_folder.parent_path()), palette, set);
    };
    const std::filesystem::path palette_path = content_folder / "models" / "palette.vox";
    const bake::Palette palette = run(palette_path, {});
    for (const auto& path : bake::files_below(content_folder / "models", ".vox")) {
        // What this call returns is dropped, so colours that one script defines do not reach the
        // next.
        if (path != palette_path) run(path, palette);
    }
    engine::formats::write_models(baked_folder, set.models);
}

}  // namespace

int main(int argument_count, char** arguments) { return bake::run_step(argument_count, arguments, bake_models); }
