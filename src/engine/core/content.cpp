#include "engine/core/content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/core/pack.h"
#include "engine/core/text.h"

namespace engine {

namespace {

struct ManifestEntry {
    std::uint32_t checksum;
    std::size_t size;
};
using Manifest = std::map<std::string, ManifestEntry, std::less<>>;

struct Store {
    std::string folder;
    std::optional<Manifest> manifest;
    std::optional<DocumentPack> documents;
    std::map<std::string, std::string, std::less<>> added_texts;
};

Store& store() {
    static Store instance;
    return instance;
}

[[noreturn]] void fail(std::string_view path, std::string_view problem) {
    throw ContentError(fmt::format("{}/{} is {}; build or install the game again", Content::folder(), path, problem));
}

std::string read_baked(std::string_view path) {
    const std::filesystem::path full_path = std::filesystem::path(Content::folder()) / path;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(full_path, error);
    std::ifstream stream(full_path, std::ios::binary);
    if (error || !stream) fail(path, "missing");
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) fail(path, "unreadable");
    return bytes;
}

Manifest read_manifest() {
    Manifest manifest;
    const std::string text = read_baked(manifest_file);
    for (const std::string_view line : split_lines(text)) {
        if (line == manifest_end) return manifest;
        const auto words = split(line, ' ');
        if (words.size() != 3 || !parse_hex(words[0]) || !parse_int(words[1])) break;
        manifest.emplace(words[2], ManifestEntry{*parse_hex(words[0]), static_cast<std::size_t>(*parse_int(words[1]))});
    }
    fail(manifest_file, "damaged");
}

const Manifest& manifest() {
    if (!store().manifest) store().manifest = read_manifest();
    return *store().manifest;
}

DocumentPack& documents() {
    if (!store().documents) store().documents = read_pack(Content::file(document_pack_file).value_or(""));
    return *store().documents;
}

std::string document_key(std::string_view kind, std::string_view name) { return fmt::format("{}/{}", kind, name); }

}  // namespace

void Content::set_folder(std::string folder) { store() = {.folder = std::move(folder)}; }

const std::string& Content::folder() {
    if (store().folder.empty()) {
        store().folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vorn";
    }
    return store().folder;
}

std::optional<std::string> Content::file(std::string_view path) {
    const auto entry = manifest().find(path);
    if (entry == manifest().end()) return std::nullopt;
    std::string bytes = read_baked(path);
    if (checksum(bytes) != entry->second.checksum) fail(path, "damaged");
    return bytes;
}

void Content::verify() {
    for (const auto& entry : manifest()) file(entry.first);
}

bool Content::has_file(std::string_view path) { return manifest().contains(path); }

std::size_t Content::file_size(std::string_view path) {
    const auto entry = manifest().find(path);
    return entry == manifest().end() ? 0 : entry->second.size;
}

std::vector<std::string> Content::files() {
    std::vector<std::string> paths;
    for (const auto& entry : manifest()) paths.push_back(entry.first);
    return paths;
}

std::optional<std::string> Content::text(std::string_view name) {
    const auto added = store().added_texts.find(name);
    return added != store().added_texts.end() ? added->second : file(fmt::format("texts/{}.txt", name));
}

std::optional<Value> Content::document(std::string_view kind, std::string_view name) {
    const auto found = documents().find(document_key(kind, name));
    if (found == documents().end()) return std::nullopt;
    return Value::decode(found->second);
}

std::vector<std::string> Content::document_names(std::string_view kind) { return names_in_pack(documents(), kind); }

void Content::add_text(std::string_view name, std::string text) {
    store().added_texts[std::string(name)] = std::move(text);
}

void Content::add_document(std::string_view kind, std::string_view name, const Value& document) {
    documents()[document_key(kind, name)] = document.encode();
}

}  // namespace engine
