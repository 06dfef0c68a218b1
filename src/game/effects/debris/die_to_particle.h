#pragma once

#include "game/effects/core/timing.h"
#include "game/foundation/util/store_transform.h"
#include "game/prelude.h"

namespace vorn {

/// Breaks a model apart: its pieces fly from its origin, tumble, and come to rest at the origin's height.
class DIE_TO_PARTICLE : public Component {
    COMPONENT(DIE_TO_PARTICLE, Component)

    using callbackAniFinish = Callback<void()>;
    ENUM(State, None, Stay);

    std::vector<Ref<Object>> pivot_arr;  // the pieces; without any, nothing starts and no callback fires
    FIELDS(pivot_arr)

    void init() { set_enabled(false); }

    /// `on_finished` fires `stay_time` after the last piece has landed.
    void setProgressDieJustDrop(float stay_time, callbackAniFinish on_finished);
    void setProgressDiePower(float stay_time, callbackAniFinish on_finished);
    void setProgressDieBomb(float spread, float stay_time, callbackAniFinish on_finished);
    void setToAnimateSpeed(float speed) { _animate_speed = speed; }

    /// Remembers the pose of the pieces for `DoRevert`, which is false without that.
    void setStoreLocal();
    bool DoRevert();
    void ResetAll() { DoRevert(); }

private:
    struct Blast {
        float speed;
        float pull;
        float spread;  // stretches the flight sideways
    };
    struct PETT {
        static constexpr float MIN_Y = .1f;

        Ref<Object> go;
        Vec3 org_dir;
        float v = 0.f;
        Vec3 rot;  // degrees a frame

        void setEtt(Ref<Object> piece, float speed, Vec3 origin);
    };

    void on_update() override;
    void break_apart(Blast blast, float stay_time, callbackAniFinish on_finished);
    /// True while the piece is in the air.
    bool fly(PETT& piece, float seconds) const;

    State _state = State::None;
    Vec3 _force_vec;
    Vec3 _world_origin;
    std::vector<PETT> _ett_list;
    callbackAniFinish _callback_func;
    Countdown _stay_time_after_finished;
    float _animate_speed = 1.f;
    std::vector<std::pair<Ref<Object>, StoreLocalTransform>> _pivot_arr_local;
};

}  // namespace vorn
