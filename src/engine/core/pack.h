#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

// The two files that the bake writes for Content to read.
namespace engine {

/// Every document, encoded, under the key "KIND/NAME".
using DocumentPack = std::map<std::string, std::string, std::less<>>;
inline constexpr std::string_view document_pack_file = "documents.pack";

std::string write_pack(const DocumentPack& documents);
DocumentPack read_pack(std::string_view bytes);

/// The names under "KIND/" among the keys of a map ordered by them, in order.
std::vector<std::string> names_in_pack(const auto& documents, std::string_view kind) {
    const std::string prefix = std::string(kind) + "/";
    std::vector<std::string> names;
    for (auto entry = documents.lower_bound(prefix); entry != documents.end() && entry->first.starts_with(prefix);
         ++entry) {
        names.push_back(entry->first.substr(prefix.size()));
    }
    return names;
}

/// One line for each baked file: its checksum in hexadecimal, its size and its path, separated by blanks. A last line
/// shows that the list is whole.
inline constexpr std::string_view manifest_file = "manifest.txt";
inline constexpr std::string_view manifest_end = "end";

std::uint32_t checksum(std::string_view bytes);

}  // namespace engine
