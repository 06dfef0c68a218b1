/*
 * Describes one sound as data: a kind to find it by, a clip and a volume range. The sound manager
 * searches its templates for the kind and plays the clip on a source of its own.
 */
#pragma once

#include "game/foundation/sound/sound_def.h"

namespace vorn {

/// A sound of the interface or of a reload, which the sound manager plays by its kind.
class SoundFx : public Component {
    COMPONENT(SoundFx, Component)

    ENUM(KIND, None = -1, Revival_Success, Revival_Fail, Wall_open, Wall_close, Toolbox_close, Toolbox_open, fail,
         Ok_click, Reward_coin, Reward_gem, Get_New_buff, Get_random_buff, Toggle, button_click, Goto_home, Game_Start,
         Select_weapon, Select_weapon_warning, Boss_focus, No_bullet, Open_gate, Cannot = 24, Got_key, LevelUp_success,
         Disapper_buff = 28, Fail_weapon, Try_AD, Open_pop, Get_add_time, Mission_open, Mission_close, Mission_clear,
         Mission_fail, Player_death, Reload, revolver_reload, handgun_reload, ar_reload, mg_reload, fw_reload,
         rocket_reload, shotgun_reload_long);

    // None is never found by the manager's search, so a sound left at this default cannot be
    // played by kind.
    KIND kind = KIND::None;
    Asset<AudioClip> audio_clip;
    float default_volume = 1.f;
    // At 0 it lies below the default volume, which switches the random range off.
    float max_volume = 0.f;
    FIELDS(kind, audio_clip, default_volume, max_volume)

    float GetRandomVolume() const { return random_volume(default_volume, max_volume); }
};

}  // namespace vorn
