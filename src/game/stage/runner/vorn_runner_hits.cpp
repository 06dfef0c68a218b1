/*
 * Turns bullets, blasts, flames and skewers into lost hit points and the reactions that go with
 * them. Hits on the player end in the playerHurt overload that takes a damage rate, which plays
 * the feedback, lowers the hit points and calls killPlayer at zero. Direct and splash hits on
 * enemies go through takeHitPoints, which either reports a survivor, so that the caller shows the
 * hurt reaction, or hands the enemy to thisEnemyMakeToDie for loot, counting and the final drop.
 * The by_player flag travels along this path to decide who earns the kill.
 */
#include "engine/render/particle_system.h"
#include "game/ai/ai_manager.h"
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_kesp_ch.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/characters/walking/normal_ai.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/fixtures/skewer_ani.h"
#include "game/stage/runner/splash.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/motion/warning_screen.h"

namespace vorn {

namespace {

using Sound = SoundDef::EFFECT_INDEX;
using What = Bullet::WHAT;

constexpr float large_hit_rate = .3f;  // of the player's full hit points
constexpr float middle_hit_rate = .1f;
constexpr float player_dying_time = 1.2f;
constexpr float enemy_dying_time = 1.f;
constexpr int death_code = 9999999;
constexpr float impact_pull_back = .2f;
constexpr float skewer_hearing_range = 3.2f;  // beyond its reach
constexpr float sound_repeat_time = .1f;

// An empty reference is accepted here, so callers can pass the result of a cast that may fail,
// such as a bullet's owner. The two helpers below need a real character.
bool is_player(Ref<GunCh> character) { return character && character->ai_type() == GunChDef::AI_TYPE::PLAYER; }
bool is_npc(Ref<GunCh> character) { return character->ai_type() == GunChDef::AI_TYPE::NPC; }
float rate_of(Ref<GunCh> character, float damage) { return character->stats->hp().GetRate(damage); }

void log_unhandled(Ref<GunCh> character) {
    Log::error("[NEED] coding <{}> {}", character->object().name(), enum_name(character->ai_type()));
}

/// Empty, and logged, for a character that flames leave cold.
Ref<Enemy> as_flammable(Ref<GunCh> character) {
    const Ref<Enemy> enemy = character->kind() == GunChDef::KIND::ZOMBIE ? nullptr : character.as<Enemy>();
    if (!enemy) log_unhandled(character);
    return enemy;
}

void play_hurt_sound(What what, float damage_rate) {
    const Ref<SoundManager> sounds = SoundManager::instance();
    // Volume runs from half to full with the share of hit points lost: a rate of .4 gives .7. The
    // rolling bomb ignores it and takes a random volume instead.
    const float volume = .5f + .5f * damage_rate;
    switch (what) {
        case What::Arrow: sounds->PlayEffectVolume(Sound::Player_Hurt_byArrow, volume); break;
        case What::Magic: sounds->PlayEffectVolume(Sound::Player_Hurt_byMagic, volume); break;
        case What::Rolling_BOMB: sounds->PlayEffectVolume(Sound::Drop_bomb, SoundRng::real(.25f, .5f)); break;
        default: sounds->PlayEffectVolume(Sound::Player_Hurt_byMelee, volume); break;
    }
}

// With 100 full hit points, a blow of 35 gives the large flinch, 20 the middle one and 8 the small
// one.
void flinch(PlayerKespCh& body, float damage_rate) {
    if (damage_rate > large_hit_rate) {
        body.setAttackedLarge();
    } else if (damage_rate > middle_hit_rate) {
        body.setAttackedMid();
    } else {
        body.setAttackedSmall();
    }
}

}  // namespace

// ---- Bullets ----

void VornRunner::callbackBullet_CrashWith(Ref<Bullet> bullet, Ref<GunCh> target, Vec3 point, Vec3 direction) {
    // Slowing comes before the damage test, so a bullet that carries SLOW but no HP power still
    // slows its target.
    if (const auto slow = bullet->getPower(GPT::POWER::SLOW); slow && target) applySlowDebuff(target, slow->flt);
    const auto damage = bullet->getPower(GPT::POWER::HP);
    if (!damage) return;
    const float power = damage->flt;
    // Flames leave here, ahead of the splash, shield and direct-hit branches; the damage is handed
    // to BurnNow rather than taken off at once.
    if (bullet->what == What::FLAMETHROWER) return applyFlameDebuff(target, power);

    if (const auto range = bullet->GetSplashRange()) {
        // A blast from the player reaches characters, boxes and BDs. Any other blast strikes just
        // the bullet's main target if it has one, or else everyone in range, with -1 given in
        // place of an attacker's uid. Those blasts pass false for by_player, so their kills bring
        // no loot and no score.
        if (is_player(bullet->owner().as<GunCh>())) {
            splashByPlayer(point, power, *range);
        } else if (bullet->main_target()) {
            splashDamageBoom(point, power, *range, bullet->main_target(), false, bullet->what);
        } else {
            splashDamageBoom(point, -1, power, *range, false, bullet->what);
        }
    } else if (!target) {
        Log::error("callbackBullet_CrashWith>  Is this right??   no target!!!! {}, power({})", bullet->object().name(),
                   power);
    } else if (target->isShieldUp()) {
        GunEffectManager::Instance()->ShowEffect(GunEffectDef::EFFECT_INDEX::Impact_ShieldUp, point);
    } else {
        hitDirectly(bullet, target, power, point, direction);
    }
}

void VornRunner::hitDirectly(Ref<Bullet> bullet, Ref<GunCh> target, float power, Vec3 point, Vec3 direction) {
    const Ref<GunEffectManager> effects = GunEffectManager::Instance();
    effects->startImpactParticleEx(target->impact_type(), point, direction, impact_pull_back);
    if (is_player(target)) {
        if (bullet->what == What::Rolling_BOMB) effects->startExplosiontParticle(ImpactType::Bomb_Small, point);
        playerHurt(power, bullet->what);
    } else if (target->ai_type() == GunChDef::AI_TYPE::ENEMY &&
               takeHitPoints(target, power, is_player(bullet->owner().as<GunCh>()))) {
        showDamageEff(point, power);
        thisEnemyHurt(target, rate_of(target, power));
    }
}

void VornRunner::applySlowDebuff(Ref<GunCh> target, float slow) {
    // Slowing works on the player alone; other targets are ignored.
    if (is_player(target)) player_inst->SlowDownNow(slow);
}

void VornRunner::applyFlameDebuff(Ref<GunCh> target, float damage) {
    if (const Ref<Enemy> enemy = target ? as_flammable(target) : nullptr) enemy->BurnNow(damage);
}

void VornRunner::createDotDamageEffect(Ref<GunCh> character) {
    const Ref<Enemy> enemy = as_flammable(character);
    if (const Ref<Object> pivot = enemy ? enemy->GetDebuffPivot(VornDebuff::KIND::Flame) : nullptr) {
        Object& flame = instantiate(GunEffectManager::Instance()->template_dot_flame)->object();
        flame.set_parent(pivot);
        // The position is zeroed after parenting, so the flame sits exactly on the pivot and moves
        // with it.
        flame.set_local_position({});
    }
}

// ---- Splashes ----

void VornRunner::splashByPlayer(Vec3 point, float power, float range) {
    splashDamageGunChByPlayer(point, power, range);
    splashDamageGunBoxByPlayer(point, power, range);
    splashDamageGunBDByPlayer(point, power, range);
}

void VornRunner::splashDamageGunChByPlayer(Vec3 point, float power, float range) {
    splashEnemies(point, power, range, false);
}

void VornRunner::splashDamageFlameByPlayer(Vec3 point, float power, float range) {
    splashEnemies(point, power, range, true);
}

void VornRunner::splashEnemies(Vec3 point, float power, float range, bool is_flame) {
    Splash{flattened(point), power, range}.strike(ai_manager->characters(), [&](Ref<GunCh> enemy, float damage) {
        // takeHitPoints has to stay last in this test because it changes hit points: the player
        // and NPCs must be ruled out before it runs. An enemy that dies from it gets neither flame
        // nor hurt reaction.
        if (is_player(enemy) || is_npc(enemy) || !takeHitPoints(enemy, damage, true)) return;
        if (is_flame) createDotDamageEffect(enemy);
        thisEnemyHurt(enemy, rate_of(enemy, damage));
    });
}

void VornRunner::splashDamageBoom(Vec3 point, int attacker_uid, float power, float range, bool by_player, What what) {
    for_each_target(ai_manager->characters(), [&](Ref<GunCh> character) {
        // The character whose uid matches the attacker and all NPCs are spared; the player and
        // other enemies can both be struck by the same blast.
        if (character->uid() == attacker_uid || is_npc(character)) return;
        boomOn(character, point, power, range, by_player, what);
    });
}

// Strikes one character only, and does nothing if the target is not a GunCh or cannot be targeted
// at the moment.
void VornRunner::splashDamageBoom(Vec3 point, float power, float range, Ref<GunGo> only_target, bool by_player,
                                  What what) {
    const Ref<GunCh> character = only_target.as<GunCh>();
    if (character && character->isEnableTargetting()) boomOn(character, point, power, range, by_player, what);
}

void VornRunner::boomOn(Ref<GunCh> character, Vec3 point, float power, float range, bool by_player, What what) {
    // Sound and effect are tied to the player's turn, so a blast that reaches several characters
    // does not repeat them for each. They come before the damage test, so a near miss can still be
    // seen and heard.
    if (is_player(character) && Check_Sound_n_Effect(point)) bulletSound_n_EffectNow(point, range, what);
    const auto damage = Splash{point, power, range}.damage_at(character->object().position());
    if (!damage) return;
    if (is_player(character)) {
        playerHurt(*damage, what);
    } else if (character->ai_type() == GunChDef::AI_TYPE::ENEMY && takeHitPoints(character, *damage, by_player)) {
        thisEnemyHurt(character, rate_of(character, *damage));
    }
}

// Stones and cannonballs raise dirt scaled by the range, and rolling bombs show their own blast.
// Every other kind returns without effect or sound.
void VornRunner::bulletSound_n_EffectNow(Vec3 point, float range, What what) {
    if (what == What::Stone || what == What::CannonBall) {
        GunEffectManager::Instance()->startExplosiontParticle(ImpactType::Dirt, point, range);
    } else if (what == What::Rolling_BOMB) {
        GunEffectManager::Instance()->startExplosiontParticle(ImpactType::Bomb, point);
    } else {
        return;
    }
    SoundManager::instance()->PlayEffect(what == What::Stone ? Sound::Drop_stone : Sound::Drop_bomb, sound_repeat_time);
}

float VornRunner::Check_Normal_Sound_n_Effect(Vec3 point) const {
    // Fades in a straight line with distance from the player: 1 at the player, .5 at half of
    // SOUND_RANGE, and 0 from SOUND_RANGE outward.
    return std::max(1.f - glm::distance(point, player_position()) / SOUND_RANGE, 0.f);
}

// ---- The player ----

void VornRunner::playerHurt(float power, Vec3 point, Vec3 direction, What what) {
    // The final overload tests this too, but here it also keeps the impact particle off a dead
    // player.
    if (player_inst->is_die()) return;
    GunEffectManager::Instance()->startImpactParticle(player_inst->impact_type(), point, direction);
    playerHurt(power, what);
}

void VornRunner::playerHurt(float power, What what) { playerHurt(power, what, rate_of(player_inst, power)); }

float VornRunner::playerHurt(float power, What what, Vec3 attacker_position, float perfect_damage_range,
                             float limit_damage_range) {
    const float distance = glm::distance(attacker_position, player_position());
    if (distance > limit_damage_range) return 0.f;
    // Full damage up to the perfect range, then a straight fall to zero at the limit. With ranges
    // 2 and 6, a blow of 20 from distance 3 has share (6 - 3) / (6 - 2) = .75 and deals 15. The
    // division cannot be by zero, because this branch needs a distance above the perfect range and
    // no greater than the limit.
    const float share = distance > perfect_damage_range
                            ? (limit_damage_range - distance) / (limit_damage_range - perfect_damage_range)
                            : 1.f;
    playerHurt(power * share, what);
    return share;
}

// Takes the full hit points in one blow and passes the rate 1 directly, which brings the large
// flinch and the critical display.
void VornRunner::playerHurtMax() { playerHurt(player_inst->stats->max_hp(), What::None, 1.f); }

void VornRunner::playerHurt(float power, What what, float damage_rate) {
    // A blow that is under way still lands after the win, and must not send a dying player into the next stage.
    if (player_inst->is_die() || _mission_state == MISSION::STATE::SUCCESS) return;
    play_hurt_sound(what, damage_rate);
    showHurtEff(player_position(), power, damage_rate > large_hit_rate);
    flinch(*player_inst->player_kespch, damage_rate);
    _stage_view->hurt_screen->Play(.1f);

    GunChStats& hp = player_inst->stats->hp();
    hp.addStats(GunChStats::CUR, true, -power);
    if (hp.getCurFLT() <= 0.f) killPlayer();
    // The flag is raised whether or not the blow killed, so the bar at the top also shows the last
    // loss.
    QopStageTop::Refresh_HP = true;
}

void VornRunner::killPlayer() {
    detachCamera();
    // The camera is let go before goDie. A false result from goDie ends the method here, so the
    // sound, the burst and the return to the menu follow only a death it has accepted.
    if (!player_inst->goDie(0, player_dying_time, death_code)) return;
    play_sound(SoundFx::KIND::Player_death);
    GunEffectManager::Instance()->startBoxBoom(.2f, player_position());
    reserve_goto_dungeon_topmenu();
}

float VornRunner::playerHealed(float hit_points) {
    if (player_inst->is_die()) return 0.f;
    GunChStats& hp = player_inst->stats->hp();
    const float before = hp.getCurFLT();
    hp.addStats(GunChStats::CUR, true, hit_points);
    QopStageTop::Refresh_HP = true;
    // Returns what was really gained, not what was asked for: if the stats stop at a maximum of
    // 100, healing 25 from 90 returns 10. A dead player gains 0.
    return hp.getCurFLT() - before;
}

// ---- Enemies ----

bool VornRunner::takeHitPoints(Ref<GunCh> enemy, float damage, bool by_player) {
    GunChStats& hp = enemy->stats->hp();
    hp.addStats(GunChStats::CUR, true, -damage);
    if (hp.getCurFLT() > 0.f) return true;
    thisEnemyMakeToDie(enemy, by_player);
    return false;
}

void VornRunner::thisEnemyMakeToDie(Ref<GunCh> enemy, bool by_player) {
    // The position is read before goDie, so the loot and the final drop use the place where the
    // enemy stood when it was struck down.
    const Vec3 position = enemy->object().position();
    if (!enemy->goDie(0, enemy_dying_time, death_code)) return;
    check_hide_NamedHPbar(enemy->pivot_top);
    // Loot needs both a kill by the player and an Enemy; other characters have no dropper to read.
    if (const auto looted = enemy.as<Enemy>(); looted && by_player) runDropItem(position, looted->dropper);
    if (enemy->hostile() != GunGo::HOSTILE::OPPONENT) return;
    if (by_player) {
        play_sound(Sound::Enemy_Killed);
        ++_kill_opponent_num;
    }
    // Reached for every dead opponent, whoever killed it, because the final drop may wait for an
    // empty field or a number of deaths. Only the kill sound and the score above depend on the
    // player.
    checkFinalDropper(position, true);
}

void VornRunner::thisEnemyHurt(Ref<GunCh> enemy, float damage_rate) {
    // The named bar appears just for characters with a pivot_top, and it reads the hit points
    // after the damage was taken.
    if (enemy->pivot_top) showNamedHPbar(enemy->pivot_top, enemy->stats->hp().getCurFLT(), enemy->stats->max_hp());
    if (const auto known = enemy.as<Enemy>()) {
        known->HurtNow(damage_rate);
    } else if (const auto occupant = enemy.as<NormalAI>()) {
        occupant->showHPbar3D();
        occupant->joltAttackedUpBody(1.f);
    } else {
        log_unhandled(enemy);
    }
}

// ---- Skewers ----

bool VornRunner::isPlayerWithin(Vec3 point, float range) const {
    // Height is ignored, and the player's own crash radius widens the reach: a range of 1 and a
    // radius of .3 touch at a horizontal distance of up to 1.3.
    return glm::length(flattened(point - player_position())) <= player_inst->applyed_bullet_crash_r + range;
}

void VornRunner::checkSkewer(Ref<SkewerAni> skewer, float power, Vec3 point, float range) {
    if (const auto shooter = skewer.as<ShotSkewerAni>()) {
        // A shooting skewer fires a bullet instead of testing the reach, so power, point and range
        // go unused for it.
        shooter->createOneBullet_and_shot();
    } else if (isPlayerWithin(point, range)) {
        // The impact is shown at the player's place on the ground plan but at the skewer's height,
        // with a random direction.
        playerHurt(power, flattened(player_position()) + axis::up * point.y, ShowRng::on_unit_sphere(), What::None);
    }
}

void VornRunner::upSkewerSound(Ref<SkewerAni> skewer, Vec3 point, float range) {
    // The hearing range is added to the reach: a skewer with range 1 is heard up to 4.2 plus the
    // player's crash radius.
    if (!isPlayerWithin(point, range + skewer_hearing_range)) return;
    const bool shoots = skewer->kind() == SkewerAni::KIND::Shot;
    SoundManager::instance()->PlayEffect(shoots ? Sound::LavaWall_up : Sound::Skewer_up, sound_repeat_time);
}

// ---- The display ----

void VornRunner::showDamageEff(Vec3 position, float hit_points) {
    _stage_view->ShowDamageEffect(position, QvDef::ConvertVisualHP(hit_points), true);
}

void VornRunner::showHurtEff(Vec3 position, float hit_points, bool is_critical) {
    _stage_view->ShowHurtEffect(position, QvDef::ConvertVisualHP(hit_points), is_critical);
}

void VornRunner::showNamedHPbar(Ref<Object> pivot, float hit_points, float max_hit_points) {
    _stage_view->ShowNamedEnemyHPbar(pivot, hit_points, max_hit_points);
}

void VornRunner::showEnemyHPbar(Ref<Object> pivot, float hit_points, float max_hit_points) {
    _stage_view->ShowEnemyHPbar(pivot, hit_points, max_hit_points);
}

void VornRunner::check_hide_NamedHPbar(Ref<Object> pivot) { _stage_view->Check_n_Hide_NamedEnemyHPbar(pivot); }
void VornRunner::check_hide_EnemyHPbar(Ref<Object> pivot) { _stage_view->Check_n_Hide_EnemyHPbar(pivot); }

}  // namespace vorn
