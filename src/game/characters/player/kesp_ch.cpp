/*
 * Runs a body on its own as a test bench: it dresses in test pieces, takes one weapon, cycles
 * through the gaits, and shoots or reloads on the mouse buttons. Shots are written to the log
 * instead of dealing damage. Creation follows a fixed order, since pieces and weapon need the
 * assembled rigs and the weapon lookup comes after the manager's init.
 */
#include "game/characters/player/kesp_ch.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/characters/player/kesp_weapon.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

REGISTER_COMPONENT(KespCh)

namespace {

constexpr float GAIT_TIME = 2.f;  // seconds
constexpr float ARM_HOLD_TIME = 2.f;
constexpr std::string_view GAITS[] = {"Walk", "Walk Backwards", "Run", "Idle"};
constexpr std::string_view TEST_PIECES[] = {
    "TEST_LEG_L",     "TEST_LOWLEG_L", "TEST_FOOT_L",    "TEST_LEG_R",  "TEST_LOWLEG_R",
    "TEST_FOOT_R",    "TEST_ARM_L",    "TEST_LOW_ARM_L", "TEST_HAND_L", "TEST_ARM_R",
    "TEST_LOW_ARM_R", "TEST_HAND_R",   "TEST_HEAD",      "TEST_NECK",   "TEST_SPINE",
};

void log_shot(KespArms::ANI_KIND kind, Vec3 point, Vec3 forward) {
    Log::info("Shot : {} , {}, dir: {}", enum_name(kind), vector_text(point), vector_text(forward));
}

}  // namespace

void KespCh::on_create() {
    assemble({this, log_shot});
    // The result is ignored, so a tag that finds no piece or no point just leaves that part bare.
    for (const std::string_view tag : TEST_PIECES) tryCreate_N_AttachPartKind(tag);
    weapon_manager->init();
    CreateAndAttachWeaponToHand(true, weapon_manager->searchWeaponInfo(test_weapon_tag));
    // Comes after the weapon, whose grip sets a hold time of its own, such as 1 s for a pistol,
    // and would overwrite this one.
    _wall_arm_remain_tick = ARM_HOLD_TIME;
}

void KespCh::on_update() {
    run_arm_hold(Time::delta());
    updateKespParts();

    gait_time_ += Time::delta();
    if (gait_time_ >= GAIT_TIME) show_next_gait();
    if (Input::was_pressed(Key::mouse_left)) shotNow();
    if (Input::was_pressed(Key::mouse_right)) reloadMagzine();
}

void KespCh::show_next_gait() {
    const std::string_view shown = GAITS[next_gait_];
    // Wraps around: after index 3 comes 4 % 4 = 0.
    next_gait_ = (next_gait_ + 1) % std::size(GAITS);
    gait_time_ = 0.f;

    for (const std::string_view gait : GAITS) lowbody->ani->set_bool(gait, gait == shown);
    lowbody->ani->play(shown, 0);
    // While the arms still aim after a shot, the legs run alone. This is decided once per gait
    // change, so arms freed during a run stay as they are until the next run.
    if (shown == "Run" && is_enable_arm_wall_run()) {
        arm->setToRun();
    } else {
        arm->setToWalk();
    }
}

void KespCh::follow_pivot(Object& point, const Object& pivot) {
    KespBody::follow_pivot(point, pivot);
    // The base copies position and rotation; here the bone's scale shows on the pieces too.
    point.set_local_scale(pivot.local_scale());
}

void KespCh::callbackWeaponShot(int weapon_uid, Ref<KespWeapon> weapon) {
    Log::info("> {}, {}", weapon_uid, weapon->weapon_tag);
}

}  // namespace vorn
