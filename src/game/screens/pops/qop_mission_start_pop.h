#pragma once

#include "game/prelude.h"
#include "game/ui/pops/qop_just_notice_pop.h"

namespace vorn {

/// Announces a stage by its level or title, with the goals as notice lines.
class Qop_MissionStartPop : public Qop_JustNoticePop {
    COMPONENT(Qop_MissionStartPop, Qop_JustNoticePop)

    Ref<TextMesh> tm_stage_level;
    Ref<Object> pivot_bg;
    FIELDS(tm_stage_level, pivot_bg)

    KIND pop_kind() const override { return KIND::MISSION_START; }
    void openNow(callbackClosed closed) override;
    void resetAll() override;
    void setTitle(std::string_view sprite, float sprite_scale, std::string_view title) override;
    void setTitle(std::string_view title) override;

    /// Shown counted from 1.
    void setStageLevel(int level);
};

}  // namespace vorn
