#pragma once

#include "game/prelude.h"

namespace vorn {

/// A timed, stacking state that a character carries in a shared pointer and counts down.
class VornDebuff {
public:
    ENUM(KIND, UNKNOWN = -1, Flame, Slow, Max);
    ENUM(DecreaseResult, KeepOff, OffNow, KeepOn);

    virtual ~VornDebuff() = default;

    virtual KIND GetKind() const = 0;
    virtual void DoResetNow() = 0;
    /// When its time has run out.
    virtual void DisapperDebuffNow() { DoResetNow(); }
    virtual DecreaseResult decrease_remain_Time(float delta_time);
    /// The tint of its carrier. Only after it was applied.
    virtual Color GetDebuffColor() const = 0;

    float remain_time() const { return _remain_time; }
    int cur_num_duplicate() const { return _cur_num_duplicate; }

protected:
    float _remain_time = 0.f;
    int _cur_num_duplicate = 0;  // stacks
};

}  // namespace vorn
