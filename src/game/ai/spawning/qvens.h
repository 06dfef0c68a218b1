#pragma once

#include "game/prelude.h"

namespace vorn {

class DropGenerator;
class EnemyGenerator;

/// The generators of a stage.
class Qvens : public Component {
    COMPONENT(Qvens, Component)

    std::vector<Ref<EnemyGenerator>> run_list;
    std::vector<Ref<DropGenerator>> drop_run_list;
    FIELDS(run_list, drop_run_list)

    void AddRunList(Ref<EnemyGenerator> generator) { run_list.push_back(generator); }
    void init();
    /// Returns the number of enemies spawned.
    int run();
    /// No generator has a building left, of its own or linked.
    bool is_all_crashed() const;
};

}  // namespace vorn
