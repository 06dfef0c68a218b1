#pragma once

#include <filesystem>

#include "bake/objects/yaml_reader.h"
#include "engine/core/pack.h"

namespace bake {

/// The documents as they are written, before `extends` and parameters are worked out.
class Library {
public:
    /// Where the bake leaves the shipped sources, beside the baked folder so that they are not installed.
    static std::filesystem::path cache_path(const std::filesystem::path& baked_folder);
    static Library load_cache(const std::filesystem::path& baked_folder);

    /// Adds the entries of one parsed file. A name that is taken is a ContentError, unless `may_replace`.
    void add(std::string_view kind, const Value& entries, bool may_replace = false);
    /// Null for an unknown name.
    const Value* find(std::string_view kind, std::string_view name) const;
    std::vector<std::string> names(std::string_view kind) const;

    std::string encode() const { return engine::write_pack(encoded_); }

private:
    engine::DocumentPack encoded_;
    mutable std::map<std::string, Value> decoded_;
};

}  // namespace bake
