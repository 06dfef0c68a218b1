#pragma once

#include "game/prelude.h"

namespace vorn {

/// A number that runs toward its target, faster and faster.
class CountNumberINT {
public:
    ENUM(RESULT_STATE, Finish, Counting_Plus, Counting_Minus, Counting_NotChanged);

    int cur_num() const { return _cur_num; }
    int target_num() const { return _target_num; }
    void setTargetNumber(int value) { _target_num = value; }
    void setCurrentNumber(int value) { _cur_num = value; }
    RESULT_STATE Run(float tick);

private:
    int _cur_num = 0;
    int _target_num = 0;
    float _velocity = 0.f;  // units a second
};

}  // namespace vorn
