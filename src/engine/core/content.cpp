/*
 * Serves the baked files, texts and documents of one content folder, and lets entries added at run
 * time hide baked ones. All state sits in one store: the manifest, read on first use, gives the
 * checksum a file must match, and the pack index is built by the first lookup that needs it. After
 * that a document is read alone from its place in the pack and checked against the checksum taken
 * at indexing.
 */
#include "engine/core/content.h"

#include <fmt/core.h>

#include <algorithm>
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

/// Where one encoded document lies in the pack file.
struct PackEntry {
    std::size_t offset;
    std::size_t size;
    std::uint32_t checksum;
};

/// The documents are read from the pack file as they are asked for, most of them once: held whole, their megabytes
/// would stay in memory for the whole run.
struct PackIndex {
    std::map<std::string, PackEntry, std::less<>> entries;
    std::ifstream file;
};

struct Store {
    // Empty until folder() works out the default.
    std::string folder;
    std::optional<Manifest> manifest;
    std::optional<PackIndex> pack;
    std::map<std::string, std::string, std::less<>> added_documents;
    std::map<std::string, std::string, std::less<>> added_texts;
};

Store& store() {
    static Store instance;
    return instance;
}

[[noreturn]] void fail(std::string_view path, std::string_view problem) {
    throw ContentError(fmt::format("{}/{} is {}; build or install the game again", Content::folder(), path, problem));
}

std::filesystem::path full_path_of(std::string_view path) { return std::filesystem::path(Content::folder()) / path; }

std::string read_baked(std::string_view path) {
    const std::filesystem::path full_path = full_path_of(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(full_path, error);
    std::ifstream stream(full_path, std::ios::binary);
    // Tested before size is used: on an error file_size returns the largest uintmax_t, which must
    // not reach the allocation.
    if (error || !stream) fail(path, "missing");
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) fail(path, "unreadable");
    return bytes;
}

// A line holds a hex checksum, a decimal size and a path. The end line proves that the list was
// not cut short: running out of lines without it fails just as a malformed line does.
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

PackIndex& pack() {
    if (store().pack) return *store().pack;
    // Read whole this once, so that file() checks it against the manifest. The bytes are freed on
    // return; only places and checksums stay.
    const std::string bytes = Content::file(document_pack_file).value_or("");
    PackIndex index{.file = std::ifstream(full_path_of(document_pack_file), std::ios::binary)};
    for (const auto& [key, text] : Value::decode_members(bytes)) {
        // The texts are views into bytes, so the distance between the pointers is the offset in
        // the file: a text that starts 120 bytes in gets offset 120.
        index.entries.emplace(
            key, PackEntry{static_cast<std::size_t>(text.data() - bytes.data()), text.size(), checksum(text)});
    }
    return store().pack.emplace(std::move(index));
}

/// Throws ContentError when the file has changed since it was checked.
std::string read_document(const PackEntry& entry) {
    std::ifstream& file = pack().file;
    std::string bytes(entry.size, '\0');
    // The stream is shared by all calls, and after a failed read seeking and reading would do
    // nothing until the state is cleared.
    file.clear();
    file.seekg(static_cast<std::streamoff>(entry.offset));
    if (!file.read(bytes.data(), std::ssize(bytes)) || checksum(bytes) != entry.checksum) {
        fail(document_pack_file, "damaged");
    }
    return bytes;
}

std::string document_key(std::string_view kind, std::string_view name) { return fmt::format("{}/{}", kind, name); }

}  // namespace

// Replaces the whole store: the manifest, the pack index and everything added go too, so the
// folder must be set before anything is added.
void Content::set_folder(std::string folder) { store() = {.folder = std::move(folder)}; }

const std::string& Content::folder() {
    if (store().folder.empty()) {
        // Two levels up from the executable: /opt/bin/game gives /opt/share/vorn.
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
    const std::string key = document_key(kind, name);
    // Looked up first, so a document that hides a baked one is served without touching the pack.
    if (const auto added = store().added_documents.find(key); added != store().added_documents.end()) {
        return Value::decode(added->second);
    }
    const auto found = pack().entries.find(key);
    if (found == pack().entries.end()) return std::nullopt;
    return Value::decode(read_document(found->second));
}

std::vector<std::string> Content::document_names(std::string_view kind) {
    const std::vector<std::string> baked = names_in_pack(pack().entries, kind),
                                   added = names_in_pack(store().added_documents, kind);
    std::vector<std::string> names;
    // Needs both lists sorted, and gives a name found in both once: baked a, c and added a, b
    // become a, b, c.
    std::ranges::set_union(baked, added, std::back_inserter(names));
    return names;
}

void Content::add_text(std::string_view name, std::string text) {
    store().added_texts[std::string(name)] = std::move(text);
}

void Content::add_document(std::string_view kind, std::string_view name, const Value& document) {
    // Kept encoded, so later changes to the caller's Value do not reach the store, and document()
    // decodes it like a baked one.
    store().added_documents[document_key(kind, name)] = document.encode();
}

}  // namespace engine
