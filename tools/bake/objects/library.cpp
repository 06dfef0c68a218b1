/*
 * Stores documents encoded, under keys of the form `kind/name`, and decodes one when it is first
 * looked up. The decoded copy is kept, so repeated look-ups return the same address until `add`
 * replaces the entry.
 */
#include "bake/objects/library.h"

#include <fmt/core.h>

#include "bake/objects/files.h"

namespace bake {

std::filesystem::path Library::cache_path(const std::filesystem::path& baked_folder) {
    return baked_folder.parent_path() / "sources.pack";
}

Library Library::load_cache(const std::filesystem::path& baked_folder) {
    Library library;
    library.encoded_ = engine::read_pack(read_whole_file(cache_path(baked_folder)));
    return library;
}

void Library::add(std::string_view kind, const Value& entries, bool may_replace) {
    if (!entries.is_map() && !entries.is_null()) fail_at(entries, "write the file as a map from names to entries");
    for (const Value& entry : entries.items) {
        if (const Value* earlier = may_replace ? nullptr : find(kind, entry.key)) {
            fail_at(entry, fmt::format("'{}' is already defined at {}; rename one", entry.key, earlier->where()));
        }
        const std::string key = fmt::format("{}/{}", kind, entry.key);
        encoded_[key] = entry.encode();
        // Makes the next `find` decode the new text; pointers that earlier calls returned for this
        // entry are invalid from here on.
        decoded_.erase(key);
    }
}

const Value* Library::find(std::string_view kind, std::string_view name) const {
    const std::string key = fmt::format("{}/{}", kind, name);
    if (const auto decoded = decoded_.find(key); decoded != decoded_.end()) return &decoded->second;
    const auto encoded = encoded_.find(key);
    // A `std::map` does not move its elements, so pointers handed out earlier survive this
    // insertion.
    return encoded == encoded_.end() ? nullptr : &(decoded_[key] = Value::decode(encoded->second));
}

std::vector<std::string> Library::names(std::string_view kind) const { return engine::names_in_pack(encoded_, kind); }

}  // namespace bake
