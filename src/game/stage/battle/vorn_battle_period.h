#pragma once

#include "game/prelude.h"
#include "game/stage/battle/battle_events.h"
#include "game/stage/battle/gun_event_period.h"

namespace vorn {

class StageLevelInfo;
class VornDropper;

/// Runs a period of battle events while its stage is played, and sends the enemies that they make into the fight,
/// rising from the ground; anything else that they make, a sign or an effect, is left to play by itself. A crowd that
/// follows its owner grows with the share of the stage's enemy limit that is free. The period and its events keep their
/// counters from one visit of the stage to the next.
class VornBattlePeriod : public Component {
    COMPONENT(VornBattlePeriod, Component)

    GunEventPeriod period;
    Ref<StageLevelInfo> stage_level_info;  // optional: the strength of what the events make, in place of its own
    Ref<VornDropper> dropper;              // optional: its loot, likewise
    FIELDS(period, stage_level_info, dropper)

private:
    void on_start() override;
    void on_update() override;
    void send_in(const std::vector<Ref<Object>>& made);
    float free_share(BattleEvent::MOB_COUNT_LINKAGE linkage) const;
};

}  // namespace vorn
