/*
 * Bakes the SVG files and model icons into textures with an index. It gathers one job per picture,
 * runs the jobs in parallel, and checks the names before it replaces any texture. Sprites are then
 * packed into shared pages, while pictures below `sprites/textures` are saved whole, and both are
 * entered in the one index that is written at the end.
 */
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "bake/sprites/atlas.h"
#include "bake/sprites/model_icon.h"
#include "bake/sprites/svg_sprite.h"
#include "bake/step.h"

namespace {

using bake::SpritePicture;
using std::filesystem::path;
using Job = std::function<SpritePicture()>;

std::vector<SpritePicture> run_in_parallel(const std::vector<Job>& jobs) {
    // Sized beforehand so that each job writes to its own slot without a lock, and the results
    // keep the order of the jobs whichever worker finishes first.
    std::vector<SpritePicture> results(jobs.size());
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may answer 0 when the count is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) results[job] = jobs[job]();
        });
    }
    // Passes on an exception thrown by a job. The remaining futures then wait for their workers as
    // they are destroyed, before `next` and `results` go.
    for (auto& worker : workers) worker.get();
    return results;
}

void require_unique_names(const std::vector<SpritePicture>& sprites) {
    std::map<std::string, std::string> origins;
    for (const SpritePicture& sprite : sprites) {
        const auto [entry, added] = origins.emplace(sprite.name, sprite.origin);
        if (added) continue;
        throw std::runtime_error(sprite.origin + ": '" + sprite.name + "' is already defined at " + entry->second +
                                 "; rename one");
    }
}

void bake_sprites(const path& content_folder, const path& baked_folder) {
    // The build runs the step in a folder of its own, which is not installed.
    const path cache_folder = "sprite-cache";
    std::filesystem::create_directories(cache_folder);

    std::vector<Job> sprite_jobs, texture_jobs;
    for (const path& file : bake::files_below(content_folder / "sprites", ".svg")) {
        // Looks at the first folder only: `textures/sky.svg` stands alone, `ui/textures/sky.svg`
        // does not.
        const bool stand_alone = *file.lexically_relative(content_folder / "sprites").begin() == "textures";
        for (const bake::SvgVariant variant : bake::svg_variants(file)) {
            auto& jobs = stand_alone ? texture_jobs : sprite_jobs;
            jobs.push_back([=] { return bake::render_svg(file, variant, stand_alone, cache_folder); });
        }
    }
    const auto models = engine::formats::read_models(baked_folder);
    for (const auto& model : models) {
        // Captures references into `models`, which must therefore stay unchanged until the jobs
        // have run.
        for (const auto& icon : model.icons) sprite_jobs.push_back([&] { return bake::render_icon(model, icon); });
    }
    const std::vector<SpritePicture> sprites = run_in_parallel(sprite_jobs), textures = run_in_parallel(texture_jobs);
    require_unique_names(sprites);
    require_unique_names(textures);

    engine::formats::SpriteIndex index;
    std::filesystem::remove_all(baked_folder / "textures");
    // Goes before the stand-alone textures, because pages are numbered by how many textures the
    // index already holds.
    bake::write_atlas(sprites, baked_folder, index);
    for (const SpritePicture& texture : textures) {
        texture.picture.save(engine::formats::texture_path(baked_folder, texture.name));
        index.textures.push_back({texture.name, texture.picture.width, texture.picture.height, true});
    }
    engine::formats::write_sprite_index(baked_folder, index);
    bake::write_atlas_description(index, baked_folder / "texts" / "atlas.txt");
}

}  // namespace

int main(int argument_count, char** arguments) { return bake::run_step(argument_count, arguments, bake_sprites); }
