/*
 * Registers the hero description, a component with data but no behaviour.
 */
#include "game/characters/demo/main_character.h"

#include "game/combat/progression/vorn_skills.h"

namespace vorn {

REGISTER_COMPONENT(MainCharacter)

}  // namespace vorn
