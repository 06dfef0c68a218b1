#pragma once

#include "game/characters/player/kesp_parts.h"
#include "game/combat/items/uncounted_items.h"

namespace vorn {

/// Something to wear. Its `kind` is only the slot; `costume_tag` tells costumes apart.
class VornCostume : public UncountedItem {
    COMPONENT(VornCostume, UncountedItem)

    TextTag costume_tag;        // written into saves: ASCII, no commas, never changed
    int target_level = 0;       // where the level curve is read
    float add_hp_factor = 0.f;  // the share of that value added to the hit points
    std::vector<Ref<KespParts>> part_list;
    std::vector<KespParts::KIND> hide_part;  // only the first entry counts
    FIELDS(costume_tag, target_level, add_hp_factor, part_list, hide_part)

    TYPE item_type() const override { return TYPE::COSTUME; }
    float added_hp() const;

private:
    std::string name_tag() const override { return costume_tag; }
};

class CostumeManager : public Component {
    COMPONENT(CostumeManager, Component)

    std::vector<Ref<VornCostume>> newbie_costumes;  // worn in each slot that holds nothing else
    std::vector<Ref<VornCostume>> costume_infos;    // every costume
    FIELDS(newbie_costumes, costume_infos)

    void init();
    Ref<VornCostume> searchItemInfo(std::string_view costume_tag) const;
};

}  // namespace vorn
