/*
 * Runs a destructible building that may count as a goal of the stage, from the +1 at set-up to the
 * -1 in goDie. Whoever counts must set func_Count_RemainNum before init, or the +1 is missed.
 */
#include "game/combat/buildings/vorn_bd.h"

namespace vorn {

REGISTER_COMPONENT(VornBD)

bool VornBD::isEnableTargetting() const { return hostile() != HOSTILE::UNKNOWN && cur_hp() > 0.f; }

void VornBD::init(int uid, Ref<VoxelField> field) {
    firstInit(uid, field);
    prepare_hit_flash();
    if (attach_copy(here_point_template, object(), pos_here_point)) {
        func_Count_RemainNum(1);
    } else {
        // Without a marker there was no +1, so the hook is dropped to keep goDie from reporting a
        // -1.
        func_Count_RemainNum = nullptr;
    }
    constexpr Vec3 just_above_floor{0.f, .01f, 0.f};
    attach_copy(here_effect_template, object(), just_above_floor);
    setSpec();
}

void VornBD::setSpec() {
    if (kind() != GBD::BD_KIND::JUST_BD) DestructibleBD::setSpec();
}

bool VornBD::decreaseHP(float hp) {
    const bool is_down = DestructibleBD::decreaseHP(hp);
    if (is_down) returnAutoTargetEff();
    return is_down;
}

void VornBD::goDie(int, float, int) {
    func_Count_RemainNum.take()(-1);
    death_ai();
    destroy(object());
}

void VornBD::showAutoTargetEff() { _badges.show_marker(object(), pos_here_point + axis::up * .1f); }

}  // namespace vorn
