#pragma once

#include "game/ai/spawning/field_spawner.h"
#include "game/prelude.h"

namespace vorn {

/// Raises enemies at random points of rectangles.
class AreaSpawner : public FieldSpawner {
    COMPONENT(AreaSpawner, FieldSpawner)

    using ZenArea = SpawnArea;

    float set_active_check_r = -1.f;  // the enemies' wake radius; negative: none
    int ai_group = -1;
    std::vector<ZenArea> area;
    FIELDS(set_active_check_r, ai_group, area)

    /// At the generator's own height.
    Vec3 getRandomPos(int area_index) const { return area[area_index].getRandomPos(object().position().y); }
    void check_content(ContentCheck& check) const override;

protected:
    void choose_area() { _cur_area_dice = Rng::integer(0, static_cast<int>(area.size())); }
    void complete(EnemyOrder& order) const override;

    int _cur_area_dice = -1;
};

/// Each enemy of a wave has an entry and an area of its own.
class ZombieGenerator : public AreaSpawner {
    COMPONENT(ZombieGenerator, AreaSpawner)

    using Qven = SingleSpawnEntry;

    std::vector<Qven> gen_info;
    int dice_num = 1;  // enemies in a wave
    FIELDS(gen_info, dice_num)

    KIND kind() const override { return KIND::Normal; }
    void init() override;
    int genNow() const { return draw_weighted(gen_info, _total_dice); }

private:
    int spawn_wave() override;
    /// Values that the entry leaves out stay as the template has them.
    bool create_from(const Qven& entry);
};

/// A wave is one group in one area, scattered or in a formation that faces the player.
class ZombieGeneratorFormat : public AreaSpawner {
    COMPONENT(ZombieGeneratorFormat, AreaSpawner)

    using Qven = GroupSpawnEntry;
    using UnitInfo = SpawnUnit;

    std::vector<Qven> gen_info;
    FIELDS(gen_info)

    KIND kind() const override { return KIND::NormalFormat; }
    void init() override;
    int genNow() const { return draw_weighted(gen_info, _total_dice); }

private:
    int spawn_wave() override;
    int scatter(const Qven& entry, int count);
};

}  // namespace vorn
