/*
 * Handles the player's contacts outside a pause: a box that is still dropping and has a negative
 * uid deals the maximum hurt, while the optional particle appears at any contact, box or not.
 */
#include "game/characters/player/body_collision.h"

#include "game/combat/boxes/vorn_drop_box.h"
#include "game/foundation/hub/game_control.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(BodyCollision)

void BodyCollision::on_contact(const Contact& contact) {
    if (GameControl::pause_in_game) return;
    const Ref<VornDropBox> box = contact.other->get<VornDropBox>();
    if (box && box->uid() < 0 && box->IsDropping()) VornRunner::Instance()->playerHurtMax();
    if (hitParticle) instantiate(hitParticle, {.position = contact.point, .rotation = Quat()});
}

}  // namespace vorn
