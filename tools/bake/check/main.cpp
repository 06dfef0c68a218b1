// Reads every baked document with the game's own classes, so that a mistake stops the build and not a player.

#include <set>

#include "bake/step.h"
#include "engine/animation/animator_graph.h"
#include "engine/engine.h"
#include "engine/loop.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_check.h"
#include "engine/scene/object_builder.h"

namespace {

using namespace engine;

// Names that are neither sprites nor scenes are taken as keys of the English text. The table is
// read once, at the first such name, so the content folder must be set by then. The line break put
// in front lets the first key match too, and keeps `play` from matching inside `replay=`.
bool is_known_name(std::string_view what, const std::string& name) {
    if (what == SpriteKind::what) return SpriteRenderer::has_sprite(name);
    if (what == SceneKind::what) return Scene::exists(name);
    static const std::string text_table = "\n" + Content::text("en").value_or("");
    return text_table.find("\n" + name + "=") != std::string::npos;
}

void check_documents() {
    std::set<std::string> mistakes;
    // A document that fails does not end the run: its lines are printed and the next one is read.
    // A mistake met again through another document is printed once, with the first name.
    const auto check_all = [&](std::string_view kind, const auto& read) {
        for (const std::string& name : Content::document_names(kind)) {
            try {
                read(name);
            } catch (const ContentError& error) {
                for (const std::string_view line : split_lines(error.what())) {
                    if (mistakes.emplace(line).second) fmt::print(stderr, "{} (in '{}')\n", line, name);
                }
            }
        }
    };
    // Set before the first read, so that names are checked in the materials too.
    FieldReader::set_name_check(is_known_name);
    ContentCheck::set_on(true);
    check_all("materials", Material::find);
    check_all("clips", AnimationClip::find);
    check_all("animators", AnimatorGraph::find);
    check_all("templates", find_template);
    check_all("scenes", [](const std::string& name) {
        const Value document = *Content::document("scenes", name);
        ObjectBuilder(document, name, true).read_fields();
    });
    // Comes before the throw, so it runs whether or not mistakes were found.
    shut_down();
    if (!mistakes.empty()) throw std::runtime_error(fmt::format("the content has {} mistake(s)", mistakes.size()));
}

}  // namespace

int main(int argument_count, char** arguments) {
    return bake::run_step(argument_count, arguments, [](const auto&, const auto& baked) {
        Content::set_folder(baked);
        check_documents();
    });
}
