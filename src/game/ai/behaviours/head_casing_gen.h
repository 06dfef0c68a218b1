#pragma once

#include "game/ai/behaviours/vorn_point_ai.h"
#include "game/prelude.h"

namespace vorn {

class AutoSoundFx;

/// Knocks a badly hurt skeleton's head off.
class HeadCasingGen : public VornPointAI {
    COMPONENT(HeadCasingGen, VornPointAI)

    Ref<Object> orignal_head;
    Ref<Object> casing_start_coord;
    Ref<Object> bullet_casing;  // the template of the loose head
    Ref<Object> blood_pool;     // optional
    Ref<AutoSoundFx> sream_sound;
    float scream_speed_up = 12.f;
    FIELDS(orignal_head, casing_start_coord, bullet_casing, blood_pool, sream_sound, scream_speed_up)

    STYLE style() const override { return STYLE::HeadCasing; }
    bool casing_done() const { return _casing_done; }
    void generateCasing();

private:
    bool _casing_done = false;
};

}  // namespace vorn
