/*
 * Hides enemies in a random choice of a room's tombs and places them at the position that a broken
 * tomb reports. init has to run first: it drops null tombs, arms some and prepares the weights
 * that createEnemyNow later draws from.
 */
#include "game/ai/spawning/tomb_gen.h"

#include "game/ai/ai_manager.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/boxes/vorn_box.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(TombGen)

int TombGen::init() {
    std::erase_if(arr_gen_box, [](Ref<VornBox> tomb) { return !tomb; });
    setAllBox_onField();
    // Asking for 5 among 3 tombs gives 3, so the resize in arm_tombs can only shorten its list,
    // never pad it with null refs.
    create_num = std::min(create_num, static_cast<int>(arr_gen_box.size()));
    if (create_num <= 0) return 0;

    arm_tombs();
    _total_dice = prepare_room_entries(gen_info);
    return std::min(create_num, getKeyDropNumber());
}

void TombGen::setAllBox_onField() const {
    for (const auto tomb : arr_gen_box) tomb->object().set_parent(VornRunner::Instance()->pivot_boxs);
}

void TombGen::arm_tombs() {
    // A copy is shuffled and cut, so arr_gen_box keeps its order and all its tombs.
    auto tombs = arr_gen_box;
    ArrayUtil::Shuffle(tombs).resize(create_num);
    for (const auto tomb : tombs) tomb->callback_crashed_func = {this, &TombGen::createEnemyNow};
}

void TombGen::createEnemyNow(Vec3 position) const {
    const int drawn = genNow();
    // A negative index means that no running sum exceeded the roll, as when every weight is zero.
    if (drawn < 0) return Log::warning("[THINKING] Is this ok?  <{}>", object().name());

    const Qven& entry = gen_info[drawn];
    if (entry.unit_info.empty()) return;
    for (const UnitInfo& unit : entry.unit_info) place_enemy(entry.order(unit, position, random_heading()));
    play_sound(SoundDef::EFFECT_INDEX::Gen);
    VornRunner::Instance()->stage_view()->top_ui->refreshEnemyRemainNum(AiManager::Instance()->remain_ch_opponent());
}

}  // namespace vorn
