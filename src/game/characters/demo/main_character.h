#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"

namespace vorn {

class SpecialSkill;

/// Describes a hero for a demonstration scene.
class MainCharacter : public Component {
    COMPONENT(MainCharacter, Component)

    ENUM(WHO, Unknown = -1, Newbie, Soldier, Scout);

    WHO who = WHO::Unknown;
    Ref<SpecialSkill> special_skill;
    std::vector<VornItem::KIND> enable_weapon;
    FIELDS(who, special_skill, enable_weapon)
};

/// One entry of a particle gallery.
struct ParticleExamples {
    std::string title;
    std::string description;
    bool isWeaponEffect = false;
    Ref<Object> particle_object;
    Vec3 particlePosition;
    Vec3 particleRotation;
    FIELDS(title, description, isWeaponEffect, particle_object, particlePosition, particleRotation)
};

}  // namespace vorn
