/*
 * Picks a target for automatic fire, turns the player's aim to it and fires. Each call of
 * processAutoShoot takes one of two paths: with no target held it counts down a pause and
 * searches, and with one held it checks the range, aims and fires. A successful search stores its
 * result in `_last_auto_shoot`, which the aim, the range check and the marker then read. Two
 * countdowns, both fed by the player's frame tick, limit how often the registry is searched.
 */
#include "game/characters/player/auto_aim.h"

#include "game/characters/player/player_kesp_ch.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/vorn_bd.h"
#include "game/combat/weapons/weapon.h"
#include "game/effects/combat/gun_effect_manager.h"

namespace vorn {

namespace {

using SearchFront = AiManager::SearchFront;

/// Calls `action` with the target as the class that holds its marker.
template <class Action>
void with_marker_holder(Ref<GunGo> target, Action action) {
    if (const auto character = target.as<GunCh>()) {
        action(*character);
    } else if (const auto box = target.as<GunBox>()) {
        action(*box);
    } else if (const auto building = target.as<VornBD>()) {
        action(*building);
    } else if (target) {
        // A target of some other class gets no marker, just this log entry; an empty target passes
        // without one.
        Log::error("[NEED] coding: {}", target->object().name());
    }
}

void showAutoTargetEff(Ref<GunGo> target) {
    with_marker_holder(target, [](auto& holder) { holder.showAutoTargetEff(); });
}

void hideAutoTargetEff(Ref<GunGo> target) {
    with_marker_holder(target, [](auto& holder) { holder.returnAutoTargetEff(); });
}

// False for an empty result as well, so the search can ask about a building it did not find.
bool counts_for_mission(const SearchFront& found) {
    const Ref<VornBD> building = found.target.as<VornBD>();
    return building && building->func_Count_RemainNum;
}

}  // namespace

void AutoAim::processAutoShoot(bool is_upbody_to_target) {
    is_seeking() ? follow_target(is_upbody_to_target) : look_for_target();
}

void AutoAim::follow_target(bool is_upbody_to_target) {
    if (!isEnableAutoShootTarget()) {
        // The marker goes first, because the reset empties the target that it is shown on. This
        // call then neither aims nor fires.
        hideAutoTargetEff(_last_auto_shoot.target);
        resetAutoShoot();
        return;
    }
    player_.rotateAimDirection(_last_auto_shoot.result_dir);
    if (is_upbody_to_target) player_.fireNow(0);
    _reset_search_time_afterSuccess -= player_.frame_tick();
    if (_reset_search_time_afterSuccess < 0.f) {
        _auto_shoot_state = AutoShootState::None;
        // The target was not lost, its time is just up: a negative pause makes the next call
        // search at once, so a better target can take over.
        _no_search_time_afterFailed = -1.f;
    }
}

void AutoAim::look_for_target() {
    if (_no_search_time_afterFailed > 0.f) _no_search_time_afterFailed -= player_.frame_tick();
    if (_no_search_time_afterFailed <= 0.f) {
        if (searchAutoShootTarget()) {
            _auto_shoot_state = AutoShootState::SeekTarget;
            _reset_search_time_afterSuccess = RESEARCH_AFTER_SUCCESS_SEARCH;
            player_.rotateAimDirection(_last_auto_shoot.result_dir);
            showAutoTargetEff(_last_auto_shoot.target);
            return;
        }
        // At 0.5 s a tick the pause runs 1.5, 1.0, 0.5, 0, and the next search happens in the very
        // call that reaches 0.
        _no_search_time_afterFailed = RESEARCH_AFTER_FAILED_SEARCH;
    }
    player_.fireNow(0);
}

bool AutoAim::searchAutoShootTarget() {
    AiManager& registry = *AiManager::Instance();
    const Vec3 start = player_.player_kespch->object().position();
    const Vec3 facing = player_.gun_body->forward();
    const float range = player_.cur_weapon()->distance();

    const SearchFront character = registry.searchTarget_GunCh(player_.hostile(), start, facing, range);
    const SearchFront building = registry.searchTarget_GunBD(start, facing, range);
    SearchFront best = building;
    if (character.target) {
        // A character wins unless a counted building has a strictly lower `order_dis`: with 5
        // against 4 the building is taken, with 5 against 5 the character.
        if (!counts_for_mission(building) || character.order_dis <= building.order_dis) best = character;
    } else if (!counts_for_mission(building)) {
        // Boxes are searched when there is neither a character nor a counted building; a tie with
        // a plain building goes to the box.
        const SearchFront box = registry.searchTarget_GunBox(start, facing, range);
        if (box.target && (!building.target || box.order_dis <= building.order_dis)) best = box;
    }
    // A failed search leaves the stored result as it was.
    if (best.target) _last_auto_shoot = best;
    return static_cast<bool>(best.target);
}

bool AutoAim::isEnableAutoShootTarget() {
    return _last_auto_shoot.target &&
           AiManager::Instance()->IsMyRange(_last_auto_shoot, player_.player_kespch->object().position(),
                                            player_.cur_weapon()->distance());
}

void AutoAim::resetAutoShoot() {
    _auto_shoot_state = AutoShootState::None;
    _last_auto_shoot = {};
    _no_search_time_afterFailed = -1.f;
    if (const Ref<GunEffectManager> effects = GunEffectManager::Instance()) effects->ReturnAutoTargetEff();
}

}  // namespace vorn
