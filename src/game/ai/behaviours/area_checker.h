#pragma once

#include "game/ai/marked_area.h"
#include "game/prelude.h"

namespace vorn {

/// The ground that an enemy guards.
class AreaChecker : public MarkedArea {
    COMPONENT(AreaChecker, MarkedArea)

    void initArea();
    bool checkNow2D(Vec3 point) const;
    bool isInRound2D(Vec3 point) const;
    bool isInRect2D(Vec3 point) const;

private:
    void on_start() override { initArea(); }
};

}  // namespace vorn
