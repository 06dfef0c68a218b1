/*
 * Joins bones to attach points by kind, and finds parts by kind or tag.
 */
#include "game/characters/player/kesp_parts.h"

namespace vorn {

REGISTER_COMPONENT(KespParts)
REGISTER_COMPONENT(KespPartsList)

Ref<KespParts> KespParts::search(std::span<const Ref<KespParts>> parts, KIND kind) {
    const auto found = std::ranges::find_if(parts, [kind](Ref<KespParts> part) { return part && part->kind == kind; });
    return found == parts.end() ? nullptr : *found;
}

void KespParts::link(std::span<const Ref<KespParts>> pivots, std::span<const Ref<KespParts>> attach_points) {
    for (const Ref<KespParts> point : attach_points) {
        const Ref<KespParts> pivot = search(pivots, point->kind);
        // A point without a pivot of its kind keeps whatever links it had.
        if (!pivot) continue;
        pivot->connect_link = point;
        point->connect_link = pivot;
        point->attach_part = pivot->attach_part;
    }
}

Ref<KespParts> KespPartsList::searchPartsByTag(std::string_view tag) const {
    for (const Ref<KespParts> part : part_list) {
        // A piece without a tag is never found, so an empty search tag gives an empty result.
        if (!part->part_tag.empty() && part->part_tag == tag) return part;
    }
    return nullptr;
}

}  // namespace vorn
