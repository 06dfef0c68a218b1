#pragma once

#include "game/effects/core/base_effect.h"

namespace vorn {

/// Counts the number that a text shows to a target, in about `life_time`.
class CountText : public BaseEffect {
    COMPONENT(CountText, BaseEffect)

    float min_time_per_loop = 0.f;  // quicker steps become fewer and larger ones
    int target_num = 0;
    Ref<TextMesh> text_mesh;
    FIELDS(min_time_per_loop, target_num, text_mesh)

    int cur_num() const { return _cur_num; }
    void set_cur_num(int number);

private:
    bool begin() override;
    void advance(float seconds) override;

    int _cur_num = 0;
    int _delta_num = 1;
    float _cur_time = 0.f;
    float _life_time_per_loop = 0.f;
};

}  // namespace vorn
