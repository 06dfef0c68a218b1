#pragma once

#include <span>

#include "game/prelude.h"

namespace vorn {

/// One part of the player's body, in any of four roles: a bone of a rig (a pivot), the attach point that follows that
/// bone, a costume piece that hangs under the point, or a weapon model.
class KespParts : public Component {
    COMPONENT(KespParts, Component)

    ENUM(KIND, UNKNOWN = -1, L_LEG, L_LEG_LOW, L_FOOT, R_LEG, R_LEG_LOW, R_FOOT, L_ARM = 100, L_ARM_LOW, L_HAND, R_ARM,
         R_ARM_LOW, R_HAND, R_WEAPON, L_WEAPON, PELVIS = 500, SPINE, NECK, HEAD, HELMET, BACK_PACK = 600,
         ADDITION_BODY = 1000);
    ENUM(ATTACK_PART, UNKNOWN = -1, LOWBODY, UPBODY, ARM, WEAPON);

    KIND kind = KIND::UNKNOWN;
    std::string part_tag;                            // its key in a KespPartsList
    ATTACK_PART attach_part = ATTACK_PART::UNKNOWN;  // which rig carries it
    Ref<KespParts> connect_link;                     // from a pivot to its attach point, and back
    Ref<KespParts> attacked_kesp;                    // on an attach point: what hangs there now
    FIELDS(kind, part_tag, attach_part, connect_link, attacked_kesp)

    /// The first part of that kind; empty when there is none.
    static Ref<KespParts> search(std::span<const Ref<KespParts>> parts, KIND kind);
    /// Pairs each attach point with the pivot of its kind.
    static void link(std::span<const Ref<KespParts>> pivots, std::span<const Ref<KespParts>> attach_points);
};

/// A table of costume pieces.
class KespPartsList : public Component {
    COMPONENT(KespPartsList, Component)

    std::vector<Ref<KespParts>> part_list;
    FIELDS(part_list)

    Ref<KespParts> searchPartsByTag(std::string_view tag) const;
    Ref<KespParts> searchPartsByKind(KespParts::KIND kind) const { return KespParts::search(part_list, kind); }
};

}  // namespace vorn
