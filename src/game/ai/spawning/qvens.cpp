/*
 * Drives the generators of a stage: init and run pass the call on to both lists, and only the
 * enemy generators add to the count that run returns.
 */
#include "game/ai/spawning/qvens.h"

#include "game/ai/spawning/box_generator.h"
#include "game/ai/spawning/enemy_generator.h"
#include "game/combat/buildings/vorn_bd.h"

namespace vorn {

REGISTER_COMPONENT(Qvens)

namespace {

/// Last to first, after dropping those that are gone.
template <class Generator, class Action>
void for_each_living(std::vector<Ref<Generator>>& list, Action act) {
    // Generators can be destroyed between calls, so empty references are dropped before any is
    // used. Going by index from the end keeps the loop valid even if an action appends to the
    // list.
    std::erase_if(list, [](Ref<Generator> generator) { return !generator; });
    for (std::size_t index = list.size(); index-- > 0;) act(*list[index]);
}

}  // namespace

void Qvens::init() {
    for_each_living(run_list, [](EnemyGenerator& generator) { generator.init(); });
    for_each_living(drop_run_list, [](DropGenerator& generator) { generator.init(); });
}

int Qvens::run() {
    int spawned = 0;
    for_each_living(run_list, [&spawned](EnemyGenerator& generator) { spawned += generator.run(); });
    for_each_living(drop_run_list, [](DropGenerator& generator) { generator.run(); });
    return spawned;
}

// Drop generators are not asked, and an empty run_list counts as all crashed.
bool Qvens::is_all_crashed() const {
    return std::ranges::none_of(run_list, [](Ref<EnemyGenerator> generator) {
        return generator && ((generator->gun_bd && generator->gun_bd->cur_hp() > 0.f) ||
                             generator->checkLinkedBuildings() == EnemyGenerator::ResultLinked::Alive);
    });
}

}  // namespace vorn
