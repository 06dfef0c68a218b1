#pragma once

#include "game/prelude.h"

namespace vorn {

class EnemyGenerator;
class SkewerAni;

/// Something that happens when the building or box on the same object dies, unless the game is paused.
class VornDeathAI : public Component {
    COMPONENT(VornDeathAI, Component)

    ENUM(STYLE, None = -1, StopWork_Skewer, StartWork_EnemyGenerator);

    /// Does all those of `owner`, in authored order.
    static void do_all(const Object& owner);

    virtual STYLE style() const { return STYLE::None; }
    virtual void DoNow() = 0;
};

/// Wakes enemy generators.
class StartWork_EnemyGeneratorDeathAI : public VornDeathAI {
    COMPONENT(StartWork_EnemyGeneratorDeathAI, VornDeathAI)

    std::vector<Ref<EnemyGenerator>> start_work_gens;
    TextTag start_text_tag;  // {0}: how many started
    FIELDS(start_work_gens, start_text_tag)

    STYLE style() const override { return STYLE::StartWork_EnemyGenerator; }
    void DoNow() override;
};

/// Stops skewer traps for good.
class StopWork_SkewerDeathAI : public VornDeathAI {
    COMPONENT(StopWork_SkewerDeathAI, VornDeathAI)

    std::vector<Ref<SkewerAni>> stop_skwer_ani;
    TextTag stop_text_tag;  // {0}: how many stopped
    FIELDS(stop_skwer_ani, stop_text_tag)

    STYLE style() const override { return STYLE::StopWork_Skewer; }
    void DoNow() override;
};

}  // namespace vorn
