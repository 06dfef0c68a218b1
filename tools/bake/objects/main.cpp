// Bakes the YAML documents and the text resources, then lists every baked file in the manifest.

#include <fmt/core.h>

#include <set>

#include "bake/objects/expander.h"
#include "bake/objects/files.h"
#include "bake/step.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Goes on after a mistake, so that one run shows them all.
class Mistakes {
public:
    // Holds back content mistakes only; other exceptions pass through. A mistake in a template
    // comes up again in each document that extends it, so a repeated message is printed and
    // counted once.
    template <class Work>
    void attempt(Work work) {
        try {
            work();
        } catch (const engine::ContentError& error) {
            if (seen_.insert(error.what()).second) fmt::print(stderr, "{}\n", error.what());
        }
    }
    void finish() const {
        if (!seen_.empty()) throw std::runtime_error(fmt::format("the content has {} mistake(s)", seen_.size()));
    }

private:
    std::set<std::string> seen_;
};

// Reads all the files before it expands a document, because one may extend another from a file
// that comes later.
void bake_documents(const fs::path& content, const fs::path& baked, Mistakes& mistakes) {
    Library library;
    std::set<std::string> kinds;
    for (const fs::path& file : files_below(content, ".yaml")) {
        const fs::path relative = file.lexically_relative(content);
        // The first folder gives the kind: `scenes/town/inn.yaml` has the kind `scenes`.
        const std::string kind = *relative.begin();
        if (kind == "sounds") continue;
        kinds.insert(kind);
        mistakes.attempt(
            [&] { library.add(kind, parse_yaml(read_whole_file(file), ("content" / relative).string())); });
    }

    engine::DocumentPack pack;
    for (const std::string& kind : kinds) {
        for (const std::string& name : library.names(kind)) {
            const Value& source = *library.find(kind, name);
            if (!Expander::is_shipped(source)) continue;
            // The right side is evaluated before `pack[...]` makes its entry, so a document that
            // fails leaves no empty one behind.
            mistakes.attempt([&] { pack[kind + "/" + name] = Expander(library, kind).expand(source).encode(); });
        }
    }
    write_whole_file(baked / engine::document_pack_file, engine::write_pack(pack));
    // Holds the unshipped templates as well, which `define_documents` and `expand_object` may need
    // to extend.
    write_whole_file(Library::cache_path(baked), library.encode());
}

void bake_texts(const fs::path& content, const fs::path& baked) {
    std::map<std::string, std::string> resources;
    for (const fs::path& file : files_below(content / "texts", ".txt")) {
        // Files are joined by the first part of their path: `en.txt` and `en/menu.txt` both end up
        // in `en`.
        std::string& text = resources[file.lexically_relative(content / "texts").begin()->stem()];
        if (!text.empty() && !text.ends_with('\n')) text += '\n';
        text += read_whole_file(file);
    }
    for (const auto& [name, text] : resources) write_whole_file(baked / "texts" / (name + ".txt"), text);
}

void write_manifest(const fs::path& baked) {
    // Sorted, because a directory is walked in no fixed order and the same files should give the
    // same manifest.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        if (entry.is_regular_file() && entry.path().filename() != engine::manifest_file) files.insert(entry.path());
    }
    std::string manifest;
    for (const fs::path& file : files) {
        const std::string bytes = read_whole_file(file);
        manifest += fmt::format("{:08x} {} {}\n", engine::checksum(bytes), bytes.size(),
                                file.lexically_relative(baked).string());
    }
    write_whole_file(baked / engine::manifest_file, fmt::format("{}{}\n", manifest, engine::manifest_end));
}

}  // namespace
}  // namespace bake

int main(int argument_count, char** arguments) {
    return bake::run_step(argument_count, arguments, [](const auto& content, const auto& baked) {
        bake::Mistakes mistakes;
        bake::bake_documents(content, baked, mistakes);
        bake::bake_texts(content, baked);
        // Comes after both bakes because it lists what is on disk. `finish` throws only after
        // that, so the output is written even when there are mistakes.
        bake::write_manifest(baked);
        mistakes.finish();
    });
}
