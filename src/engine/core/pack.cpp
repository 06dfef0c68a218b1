/*
 * Packs named documents into one encoded Value map and reads them back, and reduces bytes to a
 * 32-bit checksum.
 */
#include "engine/core/pack.h"

#include <cstring>

namespace engine {

std::string write_pack(const DocumentPack& documents) {
    Value pack{.kind = Value::Kind::map};
    for (const auto& [key, bytes] : documents) {
        pack.items.push_back({.kind = Value::Kind::scalar, .key = key, .text = bytes});
    }
    return pack.encode();
}

DocumentPack read_pack(std::string_view bytes) {
    DocumentPack documents;
    for (const auto& [key, text] : Value::decode_members(bytes)) documents.emplace(key, text);
    return documents;
}

std::uint32_t checksum(std::string_view bytes) {
    // Starting from the length makes zero bytes at the end count, though they look like the
    // padding of the last word.
    std::uint64_t hash = bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += sizeof hash) {
        std::uint64_t word = 0;
        // The last word may be short; its other bytes stay zero.
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        hash = (hash ^ word) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace engine
