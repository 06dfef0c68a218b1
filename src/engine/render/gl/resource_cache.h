#pragma once

#include <unordered_map>

#include "engine/render/drawing/resource_id.h"

namespace engine::gl {

/// The device's copies of meshes or images. Their owners know nothing of them, so a copy goes when it falls out of use.
template <class Copy>
class ResourceCache {
public:
    explicit ResourceCache(int frames_kept) : frames_kept_(frames_kept) {}

    /// The copy of `source`, constructed from it on first use.
    template <class Source>
    Copy& of(const Source& source) {
        Entry& entry = entries_.try_emplace(source.id.value(), source).first->second;
        entry.idle_frames = 0;
        return entry.copy;
    }

    void end_frame() {
        for (auto& [id, entry] : entries_) ++entry.idle_frames;
        keep_last_frames(frames_kept_);
    }

    /// Between frames: drops every copy that those frames did not use.
    void keep_last_frames(int frames) {
        std::erase_if(entries_, [&](const auto& item) { return item.second.idle_frames > frames; });
    }

private:
    struct Entry {
        explicit Entry(const auto& source) : copy(source) {}
        Copy copy;
        int idle_frames = 0;
    };

    int frames_kept_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine::gl
