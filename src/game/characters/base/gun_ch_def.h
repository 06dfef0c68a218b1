#pragma once

#include "game/prelude.h"

namespace vorn {

struct GunChDef {
    ENUM(KIND, UNKNOWN, MR_BRASK, ZOMBIE, MILITIA, PRIVATE, BOMB_MAN, NPC, SKELETON, FANTASY_NPC, CHARIOT,
         SKELETON_BOMBER);
    ENUM(AI_TYPE, UNKNOWN, PLAYER, ENEMY, NPC);

    /// How far the target may stray from the place that a melee attacker walked to, and still be struck at.
    static constexpr float JUST_ATTACK_DISTANCE_FOR_MELEE = .3f;
    /// Over this distance beyond its full reach, a blow fades to nothing.
    static constexpr float LIMIT_ATTACK_DISTANCE_FOR_MELEE = .7f;
};

struct GUN_RESULT {
    ENUM(SEARCH, FAIL = -1, SUCCESS, ALREADY_EXIST);
    ENUM(WEAPON_INSTALL, FAIL = -1, SUCCESS, ALREADY_WEAPON, CANT_SEARCH_PIVOT);
    ENUM(FIRE_WEAPON, FAIL = -1, SUCCESS, NO_BULLET);
};

struct RESULT_BUF {
    static inline GUN_RESULT::SEARCH search = GUN_RESULT::SEARCH::SUCCESS;
};

/// Marks a place on a character's model at which a weapon can be installed.
class CH_PIVOT : public Component {
    COMPONENT(CH_PIVOT, Component)

    ENUM(TYPE, UNKNOWN, BACK_HEAD_CAM, EYE, DEFAULT_GUN_NOZZLE, HAND_GRIP_RIGHT, HAND_GRIP_LEFT);

    TYPE type = TYPE::UNKNOWN;
    FIELDS(type)
};

}  // namespace vorn
