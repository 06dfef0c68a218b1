#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

class GunCh;

/// A special move of an enemy, which starts it and runs it from its own step.
class VornPointAI : public Component {
    COMPONENT(VornPointAI, Component)

    ENUM(STYLE, None = -1, Dash, HeadCasing, Ninja, Speed, Shield);

    float hp_rate = 1.f;  // below 1: the move starts only at or under this share of the hit points
    FIELDS(hp_rate)

    virtual STYLE style() const = 0;

protected:
    bool is_hurt_enough(Ref<GunCh> owner) const;

    Ticker _ticker;
};

}  // namespace vorn
