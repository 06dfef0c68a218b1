/*
 * Sends in one box whenever the countdown ends, as long as the number of boxes is below the cap.
 * The box is drawn by weight, made and given its spec, and then handed with a random spot to a
 * fresh carrier, which brings it down.
 */
#include "game/ai/spawning/box_generator.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/content_check.h"
#include "game/ai/ai_manager.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/dropper.h"
#include "game/combat/boxes/gun_box.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(DropGenerator)
REGISTER_COMPONENT(BoxGenerator)

void BoxGenerator::init() {
    _remain_gen_tick = getGenStartTick();
    _total_dice = accumulate_weights(gen_info);
    for (const Qven& entry : gen_info) match_player_level(entry.dropper, entry.stage_level_info);
}

void BoxGenerator::check_content(ContentCheck& check) const {
    check.at_least(gen_info, 1, "gen_info");
    check.at_least(area, 1, "area");
}

void BoxGenerator::run() {
    if (!count_down()) return;
    // Restarted before the checks, so a delivery that is held back waits for another whole
    // countdown.
    _remain_gen_tick = getGenTick();

    const int cap = VornRunner::Instance()->MAX_BOX;
    // A cap of zero or less means no limit.
    if (cap > 0 && AiManager::Instance()->box_count() >= cap) return;
    if (has_any(gen_info.size(), "gen_info") && has_any(area.size(), "area")) deliver();
}

Ref<GunBox> BoxGenerator::createOneBox(int index) const {
    const auto box = gen_info[index].make({}, random_heading());
    if (box) box->setSpec();
    return box;
}

void BoxGenerator::deliver() const {
    const auto box = createOneBox(std::max(genNow(), 0));
    if (!box) return;
    const Vec3 spot = getRandomPos(Rng::integer(0, static_cast<int>(area.size())));
    // The ring matches the box as scaled: a check_r of 2 at scale 1.5 gives 3.
    const float ring_radius = box->check_r * box->object().world_scale().x;
    instantiate(carrier_template)->SetStuff(spot, box->object().get<RigidBody>(), ring_radius);
}

}  // namespace vorn
