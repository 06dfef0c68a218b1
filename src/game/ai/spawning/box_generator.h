/*
 * Describes a timed source of supply boxes that arrive by carrier, with the weighted box kinds,
 * the landing areas and the carrier as content fields.
 */
#pragma once

#include "game/ai/spawning/box_entry.h"
#include "game/ai/spawning/scheduled_generator.h"
#include "game/ai/spawning/spawn_entries.h"
#include "game/prelude.h"

namespace vorn {

class Dropper;

/// A generator of things that come from the sky.
class DropGenerator : public ScheduledGenerator {
    COMPONENT(DropGenerator, ScheduledGenerator)

    virtual void run() = 0;
};

/// Has supply boxes flown in.
class BoxGenerator : public DropGenerator {
    COMPONENT(BoxGenerator, DropGenerator)

    using ZenArea = SpawnArea;

    /// Its box needs a rigid body.
    struct Qven : WeightedEntry, BoxEntry {
        FIELDS(gen_dice, box_template, settle_scale, dropper, stage_level_info, hp_factor)
    };

    static constexpr float DROP_HEIGHT = 1.2f;

    std::vector<Qven> gen_info;
    std::vector<ZenArea> area;
    // Each delivery instantiates its own copy, which takes the box's rigid body as cargo.
    Ref<Dropper> carrier_template;
    FIELDS(gen_info, area, carrier_template)

    void init() override;
    void run() override;
    void check_content(ContentCheck& check) const override;

private:
    // The result may be negative; deliver raises it to 0, the first entry.
    int genNow() const { return draw_weighted(gen_info, _total_dice); }
    Ref<GunBox> createOneBox(int index) const;
    Vec3 getRandomPos(int area_index) const { return area[area_index].getRandomPos(DROP_HEIGHT); }
    void deliver() const;

    // The sum of the entries' weights, taken in init; genNow draws against it, so it has to match
    // gen_info.
    int _total_dice = 0;
};

}  // namespace vorn
