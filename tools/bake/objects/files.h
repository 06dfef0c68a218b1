/*
 * Reads and writes whole files in binary mode, so that no line ends are converted.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bake {

inline std::string read_whole_file(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

inline void write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushes here because an error during the destructor's own flush, as on a full disk, would go
    // unnoticed.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace bake
