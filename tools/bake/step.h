#pragma once

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

/// The files with that extension below a folder, in an order that does not depend on the file system.
inline std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// The main() of a bake step: calls `step(content_folder, baked_folder)` and prints what it throws.
template <class Step>
int run_step(int argument_count, char** arguments, Step step) {
    if (argument_count != 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR BAKED_DIR\n", arguments[0]);
        return 2;
    }
    try {
        step(std::filesystem::path(arguments[1]), std::filesystem::path(arguments[2]));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}

}  // namespace bake
