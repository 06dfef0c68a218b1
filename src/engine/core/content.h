#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

/// Content that is missing, damaged or wrongly written. Unlike a Fault it ends the program.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The baked content: by default the folder ../share/vorn beside the program.
struct Content {
    static void set_folder(std::string folder);
    static const std::string& folder();

    /// A baked file by its relative path, such as "sounds/coin.wav". Nothing when the bake wrote no such file; a
    /// ContentError when it did and the file is gone or damaged.
    static std::optional<std::string> file(std::string_view path);
    /// Reads every baked file once, so that damage shows at the start and not in the middle of a stage.
    static void verify();
    static bool has_file(std::string_view path);
    /// In bytes, without reading the file; 0 when there is none.
    static std::size_t file_size(std::string_view path);
    /// The relative paths of all baked files.
    static std::vector<std::string> files();

    /// A text resource by name: content/texts/NAME.txt, or the files of the folder content/texts/NAME joined.
    static std::optional<std::string> text(std::string_view name);

    /// An entry of the YAML files below content/KIND: "templates", "scenes", "materials", "animators", "clips", ...
    static std::optional<Value> document(std::string_view kind, std::string_view name);
    static std::vector<std::string> document_names(std::string_view kind);

    /// Add to, or hide, what was baked.
    static void add_text(std::string_view name, std::string text);
    static void add_document(std::string_view kind, std::string_view name, const Value& document);
};

}  // namespace engine
