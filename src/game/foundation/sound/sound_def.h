#pragma once

#include "game/prelude.h"

namespace vorn {

struct SoundDef {
    /// The rows of the sound manager's effect table.
    ENUM(EFFECT_INDEX, None = -1, shoot_1, shoot_3, shoot_shotgun_pump, shoot_rocket, Got_item, Got_coin, Got_xp, Heal,
         Impact_Concrete, Impact_Wood, Impact_Metal, Explosion_Concrete, Explosion_Wood, Explosion_Metal, Enemy_Hurt,
         Enemy_Killed, Gen, Player_Hurt_byMelee, Player_Hurt_byArrow, Player_Hurt_byMagic, Skewer_up, Drop_stone,
         Drop_bomb, LavaWall_up, shoot_flame, drop_key, drop_box, got_red, got_blue, fire_byArrow, fire_byFastArrow,
         fire_byMagicSlow, fire_byBlue, coin_counting, shoot_miss_0);
};

/// `default_volume` alone, unless `max_volume` lies above it.
float random_volume(float default_volume, float max_volume);
/// The list must not be empty.
const Asset<AudioClip>& random_clip(const std::vector<Asset<AudioClip>>& clips);

}  // namespace vorn
