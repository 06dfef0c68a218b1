#pragma once

#include "game/effects/core/base_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Stays on another object's position.
class Follow : public BaseEffect {
    COMPONENT(Follow, BaseEffect)

    Ref<Object> goMother;
    FIELDS(goMother)

private:
    bool begin() override;
    void advance(float) override;
};

}  // namespace vorn
