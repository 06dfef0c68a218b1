/*
 * Turns skill levels, active buffs, worn costumes and the equipped weapon into figures, and hands
 * them to the player. The formulas read the equipped weapon or bullet without a null check, so
 * these must be set first. A skill keeps its finished value, and the apply_ methods copy that
 * value to the player; after a change of input, the skill's calculateSpec therefore has to run
 * before the matching apply_ method. Bullet power is the exception: it is computed at the moment
 * it is applied. Completed level-ups, buffs and weapon upgrades each refresh just the figures that
 * depend on them.
 */
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/services/saves/user_data_manager.h"

namespace vorn {
namespace {

/// Negative while the skill lags behind the weapon.
float levels_ahead(int skill_level, const VornWeapon& weapon) {
    return static_cast<float>(skill_level - weapon.GetApplyLevel());
}

// Places the time between the two limits and grades the fraction. With limits 1 and 3, 1.5 s gives
// 0.25 and is still Happy, 2 s gives 0.5 and is NotBad, 2.5 s gives 0.75 and is Bad. The division
// is reached only when fastest < seconds < slowest, so its divisor is positive.
Smile reload_grade(float seconds, float fastest, float slowest) {
    if (seconds <= fastest) return Smile::Happy;
    const float slowness = seconds >= slowest ? 1.f : (seconds - fastest) / (slowest - fastest);
    if (slowness > 0.5f) return Smile::Bad;
    return slowness > 0.25f ? Smile::NotBad : Smile::Happy;
}

}  // namespace

// ---- The formulas ----

float DontDestroyRes::calculateSpecHP() const {
    float hp = VornSkill_HP::Auto_Spec(Skill_HP->cur_level());
    // The buff multiplies the skill's share alone, because costumes are added afterwards: 100 HP,
    // a factor of 0.2 and a costume of 30 make 150, not 156.
    if (Buff_FLACK->is_active()) hp *= 1.f + Buff_FLACK->add_hp_factor;
    for (const auto costume : _my_costume) hp += costume->added_hp();
    return hp;
}

float DontDestroyRes::calculateSpecAIM() const {
    const VornWeapon& weapon = *_equipped_weapon_info;
    const int level = Skill_AIM->cur_level() + (Buff_EAGLE->is_active() ? Buff_EAGLE->aim_add_level : 0);
    // Bounded from below only: a skill far behind the weapon still gets spec_aim_Min, while levels
    // ahead have no ceiling.
    return std::max(weapon.spec_aim_D + weapon.spec_aim_A * levels_ahead(level, weapon), weapon.spec_aim_Min);
}

float DontDestroyRes::calculateSpecSPEED() const {
    const VornWeapon& weapon = *_equipped_weapon_info;
    const int level = Skill_SPEED->cur_level() + (Buff_CHEETAH->is_active() ? Buff_CHEETAH->speed_add_level : 0);
    return weapon.spec_speed_D + weapon.spec_speed_A * levels_ahead(level, weapon);
}

float DontDestroyRes::calculateSpecRELOAD() const {
    const VornWeapon& weapon = *_equipped_weapon_info;
    // Subtracted, unlike aim and speed, as fewer seconds are better. With D = 2 and A = 0.1, three
    // levels ahead give 1.7 s and three behind give 2.3 s.
    const float seconds = weapon.spec_reload_D - weapon.spec_reload_A * levels_ahead(Skill_RELOAD->cur_level(), weapon);
    // The grade takes the time before it is clamped. Though the method is const, each call also
    // updates the face shown by the skill.
    Skill_RELOAD->SetSmile(reload_grade(seconds, weapon.spec_reload_Min, weapon.spec_reload_Max));
    return seconds <= weapon.spec_reload_Min ? weapon.spec_reload_Min : std::min(seconds, weapon.spec_reload_Max);
}

float DontDestroyRes::calculateSpecPOWER() const {
    // The order is weapon damage, then the buff's factor, then the equipped bullet's own change to
    // the result.
    float damage = _equipped_weapon_info->damage_per_one_bullet();
    if (Buff_ROMAN->is_active()) damage *= 1.f + Buff_ROMAN->add_damage_factor;
    return _equipped_bullet_info->addBulletPowerFactor(damage);
}

// ---- Handing the numbers to the player ----

void DontDestroyRes::applyWeaponSpec() {
    Skill_AIM->calculateSpec();
    // Recomputes the speed as well as applying it, so the new weapon's speed figures and the
    // player's present slow-down both count.
    callbackApplySlowDownDebuff();
    Skill_RELOAD->calculateSpec();
    apply_reload_time();
}

void DontDestroyRes::applyCostumeSpec() {
    Skill_HP->calculateSpec();
    apply_max_hp();
}

// Pushes the values the skills already hold and recomputes none. HP is refilled outside a stage
// only; during one, the player keeps the current HP.
void DontDestroyRes::setPlayerSpecToMax() {
    apply_max_hp();
    if (!GameControl::is_in_stage()) player_inst->stats->hp().setCurTo(GunChStats::MAX);
    apply_moves();
}

void DontDestroyRes::callbackApplySlowDownDebuff() {
    Skill_SPEED->calculateSpec(player_inst->GetSlowDownFactor());
    apply_moves();
}

void DontDestroyRes::apply_moves() {
    using Move = PlayerKespChAI::MOVE::TYPE;
    const VornSkill_SPEED& speed = *Skill_SPEED;
    player_inst->setMove(Move::WALK, speed.is_enable_walk(), speed.walk_speed(), speed.walk_speed(), 1.f, 1.f);
    player_inst->setMove(Move::RUN, speed.is_enable_run(), speed.run_speed(), speed.run_speed(), 1.f, 1.f);
}

void DontDestroyRes::apply_max_hp() {
    GunChStats& hp = player_inst->stats->hp();
    hp.setStats(GunChStats::MAX, Skill_HP->GetSpecFinalValue());
    // Current HP is touched only when it exceeds the new maximum: 90 HP drop to 80 when the
    // maximum becomes 80, but a higher maximum brings no refill here.
    if (hp.getCurFLT() > hp.getMaxFLT()) hp.setCurTo(GunChStats::MAX);
}

void DontDestroyRes::apply_reload_time() {
    if (const auto weapon = player_inst->cur_weapon()) weapon->forceSetReloadTime(Skill_RELOAD->GetSpecFinalValue());
}

void DontDestroyRes::apply_bullet_power() { _equipped_bullet_info->ApplyPower(calculateSpecPOWER()); }

// The level is saved for every kind, but no value is recomputed here, so the skill must hold its
// new figures before this call. Kinds outside the switch have nothing to push to the player.
void DontDestroyRes::SkillLevelUpCompleted(VornSkill::KIND kind, int level) {
    UserDataManager::Instance()->SaveDiskSkillLevel(kind, level);
    switch (kind) {
        case VornSkill::KIND::LOAD_MAGAZINE: return apply_reload_time();
        case VornSkill::KIND::SPEED: return apply_moves();
        case VornSkill::KIND::HP: return apply_max_hp();
        default: return;
    }
}

void DontDestroyRes::BuffNowCompleted(VornBuff::KIND kind, int remain_min) {
    UserDataManager::Instance()->SaveDiskBuffMin(kind, remain_min);
    // Unlike a level-up, a buff changes the input of the formulas, so the value is recomputed
    // first. Aim has no apply_ step: its skill just keeps the new value.
    switch (kind) {
        case VornBuff::KIND::Eagle: return Skill_AIM->calculateSpec();
        case VornBuff::KIND::Cheetah: return callbackApplySlowDownDebuff();
        case VornBuff::KIND::FlackSuit:
            if (GameControl::is_in_stage()) QopStageTop::Refresh_HP = true;
            return applyCostumeSpec();
        case VornBuff::KIND::RomanSoldier: return apply_bullet_power();
        default: return;
    }
}

void DontDestroyRes::WeaponUpgradeNowCompleted(VornItem::KIND kind) {
    // Other weapons need nothing now, since equip_bullet computes the power afresh when they are
    // equipped.
    if (_equipped_weapon_info && _equipped_weapon_info->kind == kind && _equipped_bullet_info) apply_bullet_power();
}

// ---- Look-ups ----

int DontDestroyRes::GetAutoTargetLevel() const {
    const auto best = searchBestWeapon_fromMyInven();
    // The lower of skill and best owned weapon counts: skill 12 with a level 9 weapon gives 9.
    // With an empty inventory the skill stands alone.
    return best ? std::min(Skill_WEAPON->cur_level(), best->GetApplyLevel()) : Skill_WEAPON->cur_level();
}

Ref<VornSkill> DontDestroyRes::searchSkill(VornSkill::KIND kind) const {
    const auto found = std::ranges::find(skill_arrs, kind, &VornSkill::GetKind);
    if (found != skill_arrs.end()) return *found;
    Log::error("[NEED] skill {}", enum_name(kind));
    return nullptr;
}

Ref<VornBuff> DontDestroyRes::searchBuff(VornBuff::KIND kind) const {
    const auto found = std::ranges::find(buff_arrs, kind, &VornBuff::GetKind);
    if (found != buff_arrs.end()) return *found;
    Log::error("[NEED] buff {}", enum_name(kind));
    return nullptr;
}

// Returns the first unmet need in list order, or nullopt when none is found.
std::optional<SkillNeed> DontDestroyRes::DoYouHaveNeed(std::span<const SkillNeed> need_skill) const {
    for (const SkillNeed& need : need_skill) {
        const auto skill = searchSkill(need.kind);
        if (skill && skill->cur_level() < need.level) return need;
    }
    return std::nullopt;
}

bool DontDestroyRes::IsMyHP_XPFull() { return DoYouHaveXP(VornXP::Auto_Spec(Skill_HP->cur_level())); }

Ref<VornBuff> DontDestroyRes::DiceRandomBuff() {
    int total = 0;
    // Stores running totals for a weighted draw. Weights 3, 0 and 5 become 3, 3 and 8: a roll of 0
    // to 2 picks the first buff, 3 to 7 the third, and the weight of 0 is never picked. Null comes
    // back when no total exceeds the roll, as with an empty list.
    for (const auto buff : buff_arrs) buff->random_type.accumulate_dice = total += buff->random_type.dice;
    const int roll = Rng::integer(0, total);
    for (const auto buff : buff_arrs) {
        if (buff->random_type.accumulate_dice > roll) return buff;
    }
    return nullptr;
}

}  // namespace vorn
