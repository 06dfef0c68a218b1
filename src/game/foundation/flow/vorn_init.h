#pragma once

#include "game/prelude.h"

namespace vorn {

class AiManager;
class DontDestroyRes;
class GunEffectManager;
class VornUI;

/// Makes what a stage scene needs before its runner sets the stage up.
class VornInit : public Component {
    COMPONENT(VornInit, Component)

    Ref<DontDestroyRes> hub_template;
    Ref<VornUI> ui_template;
    Ref<GunEffectManager> effect_manager_template;
    Ref<AiManager> ai_manager_template;
    FIELDS(hub_template, ui_template, effect_manager_template, ai_manager_template)

    void load();
};

}  // namespace vorn
