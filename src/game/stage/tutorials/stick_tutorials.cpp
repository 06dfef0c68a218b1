/*
 * Teaches moving, shooting and reloading by waiting for the player to do them. A lesson shows its
 * line, often from a routine that leaves time to read and look, then aims a StickThumb, frees the
 * needed stick and calls startToCheckClear. From then on runToCheckClear is polled every frame and
 * also keeps the thumb out of the finger's way; the reload lesson ends through a callback instead.
 * DestroyTimer removes what the lesson made or registered, then hands over to the base class,
 * which destroys the lesson itself.
 */
#include "game/stage/tutorials/stick_tutorials.h"

#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy_skeleton.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/thumb_hint.h"
#include "game/ui/bars/timer_bar.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornMoveTutorial)
REGISTER_COMPONENT(VornFieldShotTutorial)
REGISTER_COMPONENT(VornShotTutorial)
REGISTER_COMPONENT(VornMoveShotTutorial)
REGISTER_COMPONENT(VornReloadTutorial)

namespace {

Ref<Object> make_at(Ref<Object> source, Vec3 world_position) {
    if (!source) return nullptr;
    const Ref<Object> copy = instantiate(source, {.position = world_position});
    copy->set_active(true);
    return copy;
}

Ref<TimerBar> reload_bar_of(const VornRunner& runner) { return runner.stage_view()->ui_stage_right->reload_bar; }

bool is_loaded_with_pellets() {
    const Ref<VornBullet> bullet = DontDestroyRes::Instance()->equipped_bullet_item();
    return bullet && bullet->detail && bullet->detail->num_in_one_bullet > 1;
}

}  // namespace

// ---- Moving ----

void VornMoveTutorial::showTutorialDlg(const Info& step) {
    showBottomLine(step);
    _inst_moving_target = make_at(target_template, target_world_pos);
    _left_thumb_inst_2d.point_at(thumb_hit_template, target_world_pos);
    startNextStep();
}

void VornMoveTutorial::startNextStep() {
    gun_runner->stage_view()->SetLeftPadEnable();
    startToCheckClear();
}

bool VornMoveTutorial::runToCheckClear() {
    _left_thumb_inst_2d.follow_stick();
    // The distance is in three dimensions and the comparison strict: with a radius of .5, standing
    // .3 off on x and on z gives .42 and passes, while .4 and .4 gives .57 and does not.
    return glm::distance(gun_runner->player_position(), target_world_pos) < target_radius;
}

void VornMoveTutorial::DestroyTimer() {
    discard(_inst_moving_target);
    _left_thumb_inst_2d.remove();
    pop_manager()->destoryNoticeBottom();
    Tutorial::DestroyTimer();
}

// ---- Shooting ----

void VornFieldShotTutorial::startNextStep() {
    pop_manager()->DestroyHinter();
    start_routine(introduceTarget());
}

Routine VornFieldShotTutorial::introduceTarget() {
    if (showShortFloating()) co_await wait_seconds(reading_time);
    if (shot_target()) co_await wait_seconds(looking_time);
    askForShots();
}

void VornFieldShotTutorial::askForShots() {
    // If the target is gone by now the thumb stays hidden, and the first clear check ends the
    // lesson.
    _right_thumb_inst_2d.point_at(right_thumb_hit_template, shot_target());
    gun_runner->stage_view()->SetRightPadEnable();
    // Pellets can fall short of the target from where the lesson holds the player.
    if (is_loaded_with_pellets()) gun_runner->stage_view()->SetLeftPadEnable();
    // Last, because it may lift the pause, and the sticks must work by then.
    startToCheckClear();
}

bool VornFieldShotTutorial::runToCheckClear() {
    if (!shot_target()) return true;
    _right_thumb_inst_2d.follow_stick();
    return false;
}

void VornFieldShotTutorial::DestroyTimer() {
    _right_thumb_inst_2d.remove();
    Tutorial::DestroyTimer();
}

void VornShotTutorial::showTutorialDlg(const Info& step) {
    showBottomLine(step);
    startNextStep();
}

void VornShotTutorial::DestroyTimer() {
    pop_manager()->destoryNoticeBottom();
    VornFieldShotTutorial::DestroyTimer();
}

// ---- Both at once ----

Ref<Object> VornMoveShotTutorial::shot_target() const {
    // References to destroyed targets stay in the list and read as empty, so this gives the first
    // one still standing, in the order of arTargetInfo.
    const auto standing = std::ranges::find_if(_inst_target_list, [](Ref<Object> target) { return bool(target); });
    return standing == _inst_target_list.end() ? nullptr : *standing;
}

std::optional<Vec3> VornMoveShotTutorial::destination() const {
    return _inst_moving_target ? std::optional(_inst_moving_target->position()) : std::nullopt;
}

void VornMoveShotTutorial::startNextStep() {
    _block_view = gun_runner->stage_view();
    gun_runner->stage_view()->BlockOtherButtonsWithoutPads();
    pop_manager()->DestroyHinter();
    start_routine(introduceTargets());
}

Routine VornMoveShotTutorial::introduceTargets() {
    if (showShortFloating()) co_await wait_seconds(reading_time);
    _inst_moving_target = makeNearPlayer(moving_target_info.target_template, moving_target_info.relative_world_pos);
    if (_inst_moving_target) co_await wait_seconds(looking_time);
    for (const TargetInfo& info : arTargetInfo) {
        if (makeTarget(info)) co_await wait_seconds(looking_time);
    }
    if (_inst_moving_target) _left_thumb_inst_2d.point_at(left_thumb_hit_template, _inst_moving_target);
    _right_thumb_inst_2d.point_at(right_thumb_hit_template, shot_target());
    // The check starts only once everything is in place; before the first enemy is registered it
    // would find none alive and could pass at once.
    startToCheckClear();
}

Ref<Object> VornMoveShotTutorial::makeNearPlayer(Ref<Object> source, Vec3 offset) const {
    // The player may stand anywhere by now, and what is made inside a wall could never be reached.
    const Vec3 player = gun_runner->player_position();
    Vec3 place;
    // The found place is used only when the search succeeds; otherwise the object appears where
    // the player stands.
    return make_at(source, gun_runner->field->SearchValidGrid(place, player + offset, player) ? place : player);
}

bool VornMoveShotTutorial::makeTarget(const TargetInfo& info) {
    const Ref<Object> target = makeNearPlayer(info.target_template, info.relative_world_pos);
    if (!target) return false;
    // Boxes and skeletons are registered with the AI manager, each in its own way. Any other GunCh
    // is logged and destroyed, while an object with none of these components still joins the list.
    if (const Ref<GunBox> box = target->get<GunBox>()) {
        gun_runner->ai_manager->insertBoxAI(box, -1);
    } else if (const Ref<EnemySkeleton> skeleton = target->get<EnemySkeleton>()) {
        skeleton->setUID(-1);
        skeleton->init();
        skeleton->setField(VoxelFieldManager::cur_field(), true);
        skeleton->setSpec();
        skeleton->setOnEarth();
        gun_runner->ai_manager->insertAi(skeleton, true);
    } else if (const Ref<GunCh> other = target->get<GunCh>()) {
        Log::error("[NEED] coding: {}", enum_name(other->kind()));
        destroy(target);
        return false;
    }
    _inst_target_list.push_back(target);
    return true;
}

bool VornMoveShotTutorial::runToCheckClear() {
    const std::optional<Vec3> place = destination();
    // Arrival is measured afresh every frame and not remembered: a player who reaches the marker
    // and walks off must come back after the last enemy falls. Without a marker it counts as met.
    const bool has_arrived =
        !place || glm::distance(*place, gun_runner->player_position()) < moving_target_info.target_radius;
    if (!has_arrived) _left_thumb_inst_2d.follow_stick();
    // This asks the AI manager and not _inst_target_list, so an enemy from elsewhere that it finds
    // alive holds the lesson open too.
    if (!gun_runner->ai_manager->searchAliveOppoenetFirst(GunGo::HOSTILE::FRIEND)) return has_arrived;
    // The thumb also hides when its target is destroyed, so with three targets the fall of the
    // first brings it back, once the stick is free, pointing at the second.
    if (_right_thumb_inst_2d.give_way_to_finger())
        _right_thumb_inst_2d.point_at(right_thumb_hit_template, shot_target());
    return false;
}

void VornMoveShotTutorial::DestroyTimer() {
    for (const Ref<Object> target : std::exchange(_inst_target_list, {})) destroy(target);
    discard(_inst_moving_target);
    _left_thumb_inst_2d.remove();
    _right_thumb_inst_2d.remove();
    Tutorial::DestroyTimer();
}

// ---- Reloading ----

bool VornReloadTutorial::DoesExecuteNow() {
    // The base check goes last because it can hang a marker on a found target; run before the
    // others, it could add one on each frame that they refuse.
    const Ref<Weapon> weapon = DontDestroyRes::Instance()->equipped_weapon_item()->weapon_shot_info;
    return weapon->is_enable_reload() && weapon->remain_count() > 0 &&
           !reload_bar_of(*gun_runner)->object().is_active_self() && Tutorial::DoesExecuteNow();
}

void VornReloadTutorial::startNextStep() { start_routine(waitForReload()); }

Routine VornReloadTutorial::waitForReload() {
    if (showShortFloating()) co_await wait_seconds(reading_time);
    // This callback is what ends the lesson. It is set after the reading time, so a reload
    // finished before that does not count.
    reload_bar_of(*gun_runner)->finish_callback_func = {this, &Tutorial::showSuccess};
    DontDestroyRes::Instance()->bullet_is_full_func = {this, &VornReloadTutorial::askToFireFirst};
    if (hinted_button()) waitForButton();
}

void VornReloadTutorial::askToFireFirst() {
    if (!pop_manager()->ShowNoticeLine(localized("NEW_R09"))) return;
    _right_thumb_inst_2d.point_on_screen(right_thumb_hit_template, axis::right);
    gun_runner->stage_view()->SetRightPadEnable();
}

bool VornReloadTutorial::runToCheckClear() {
    if (hinted_button()->isPushed()) pop_manager()->HideHole_CurrentHinter();
    // Hides the thumb under the finger but, unlike follow_stick, does not bring it back.
    _right_thumb_inst_2d.give_way_to_finger();
    return false;
}

void VornReloadTutorial::DestroyTimer() {
    // Both callbacks point into this object, which the base class is about to destroy.
    reload_bar_of(*gun_runner)->finish_callback_func = nullptr;
    DontDestroyRes::Instance()->bullet_is_full_func = nullptr;
    _right_thumb_inst_2d.remove();
    Tutorial::DestroyTimer();
}

}  // namespace vorn
