/*
 * Holds what enemy generators share: the running state, the tie to linked buildings and boxes, and
 * the enemy cap. A generator with links lasts until all of them have fallen, and its own building
 * shows through its hostility whether it runs. Before a wave, make_room_for compares the cap with
 * the number of registered characters and may send expired enemies underground to free places.
 */
#include "game/ai/spawning/enemy_generator.h"

#include <limits>

#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy.h"
#include "game/combat/boxes/gun_box.h"
#include "game/stage/fixtures/vorn_portal.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(EnemyGenerator)

namespace {

template <class Target>
EnemyGenerator::ResultLinked state_of(const std::vector<Ref<Target>>& links) {
    using enum EnemyGenerator::ResultLinked;
    // Having no links is a state of its own, because such a generator must not fall with them; an
    // empty reference among the links counts as crashed.
    if (links.empty()) return None;
    return std::ranges::any_of(links, [](Ref<Target> link) { return link && link->cur_hp() > 0.f; }) ? Alive
                                                                                                     : AllCrashed;
}

}  // namespace

float EnemyGenerator::GetRandomSpeedAlpha() { return static_cast<float>(Rng::integer(0, 30)) / 1000.f; }

Vec3 EnemyGenerator::GetForwardByAngle(Vec3 world_forward, int index, int total) {
    // The index starts at 1, which keeps the given heading; with a total of 4, index 2 turns it by
    // 90 degrees.
    const float degrees = 360.f / static_cast<float>(total) * static_cast<float>(index - 1);
    return normalized(angle_axis(degrees, axis::up) * world_forward);
}

int EnemyGenerator::searchLifeTimeOver_n_Disapear_Enemy(int at_most) {
    constexpr auto players_side = GunGo::HOSTILE::FRIEND;
    AiManager& registry = *AiManager::Instance();
    int retired = 0;
    for (auto character = registry.searchOppoentFirst(players_side); character && retired < at_most;
         character = registry.searchOppoentNext(players_side)) {
        const auto enemy = character.as<Enemy>();
        // Enemies that still have time or cannot go under are passed over, so fewer than at_most
        // may go.
        if (!enemy || !enemy->is_lifetime_over() || !enemy->IsEnableToGoUnderEarth()) continue;
        enemy->setToGoUnderEarth();
        ++retired;
    }
    return retired;
}

void EnemyGenerator::init() {
    gun_bd = object().get<VornBD>();
    init_gen_count();
    _remain_gen_tick = getGenStartTick();
    // Needs gun_bd from above, so that the building takes on the initial state as well.
    setActiveState(is_running);
}

bool EnemyGenerator::setActiveState(bool active) {
    is_running = active;
    if (!gun_bd) return active;

    gun_bd->setHostile(active ? GunGo::HOSTILE::OPPONENT : GunGo::HOSTILE::UNKNOWN);
    if (const auto portal = gun_bd.as<VornPortal>()) {
        if (active) {
            portal->UpNow();
        } else {
            portal->DownNow();
        }
    }
    return active;
}

EnemyGenerator::ResultLinked EnemyGenerator::checkLinkedBuildings() const { return state_of(linked_gun_bd); }

EnemyGenerator::ResultLinked EnemyGenerator::checkLinkedBoxs() const { return state_of(linked_box); }

EnemyGenerator::Result_Should_destory_self EnemyGenerator::Should_destory_self() const {
    using enum Result_Should_destory_self;
    if (linked_gun_bd.empty() && linked_box.empty()) return Never;
    // An empty list gives None, not Alive, so with boxes alone the boxes decide.
    const bool is_any_left = checkLinkedBuildings() == ResultLinked::Alive || checkLinkedBoxs() == ResultLinked::Alive;
    return is_any_left ? DontDestory : DestoryNow;
}

void EnemyGenerator::decrease_gen_count() {
    if (gen_count >= 0) --_cur_gen_count;
}

bool EnemyGenerator::fall_with_links() {
    if (Should_destory_self() != Result_Should_destory_self::DestoryNow) return false;
    destroy(object());
    return true;
}

bool EnemyGenerator::is_any_opponent_alive() {
    return static_cast<bool>(AiManager::Instance()->searchAliveOppoenetFirst(GunGo::HOSTILE::FRIEND));
}

int EnemyGenerator::enemy_cap() {
    const int cap = VornRunner::Instance()->MAX_ENEMYS;
    return cap > 0 ? cap : std::numeric_limits<int>::max();
}

bool EnemyGenerator::make_room_for(int wave_size) {
    const int besides_player = AiManager::Instance()->ai_count() - 1;
    // With nobody but the player around, a wave passes even if it exceeds the cap.
    if (besides_player < 1 || besides_player + wave_size <= enemy_cap()) return true;
    // The whole wave has to be matched, not just the excess: with a cap of 10, 8 characters
    // besides the player and a wave of 3, three must go under. Those already sent stay under even
    // when too few are found and the answer is false.
    return searchLifeTimeOver_n_Disapear_Enemy(wave_size) >= wave_size;
}

}  // namespace vorn
