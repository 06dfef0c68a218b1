#pragma once

#include "game/prelude.h"

namespace vorn {

/// Lets a falling supply box crush the player.
class BodyCollision : public Component {
    COMPONENT(BodyCollision, Component)

    Ref<Object> hitParticle;  // optional
    FIELDS(hitParticle)

private:
    void on_contact(const Contact& contact) override;
};

}  // namespace vorn
