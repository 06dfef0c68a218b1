#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/value.h"

// The two files that the bake writes for Content to read.
namespace engine {

/// Every document, encoded, under the key "KIND/NAME".
using DocumentPack = std::map<std::string, std::string, std::less<>>;
inline constexpr std::string_view document_pack_file = "documents.pack";

std::string write_pack(const DocumentPack& documents);
DocumentPack read_pack(std::string_view bytes);
std::vector<std::string> names_in_pack(const DocumentPack& documents, std::string_view kind);

/// One line for each baked file: its checksum in hexadecimal, its size and its path, separated by blanks. A last line
/// shows that the list is whole.
inline constexpr std::string_view manifest_file = "manifest.txt";
inline constexpr std::string_view manifest_end = "end";

std::uint32_t checksum(std::string_view bytes);

}  // namespace engine
