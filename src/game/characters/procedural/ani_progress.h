#pragma once

#include <span>

#include "game/characters/procedural/ani_joint.h"

namespace vorn {

/// The two death motions: the bones scatter and fall, or the whole character is pressed flat.
class AniProgress {
public:
    enum class TYPE { NONE = -1, DIE_TO_PARTICLE, BE_FLATTENED };
    using callbackAniFinish = Callback<void(int call_id)>;

    /// One flying bone.
    struct PETT {
        static constexpr float _min_y = .1f;  // every piece starts upward

        bool is_finished = false;
        Vec3 n;               // the velocity
        Ref<CH_ANI_PIVOT> p;  // empty for a bone that the body does not have
        float v = 0.f;        // a factor on the velocity, which has it once already
        float h = 0.f;        // the world height of the floor
        Vec3 place;

        void setEtt(Ref<CH_ANI_PIVOT> bone, float speed, Vec3 origin, Vec3 push);
        void fly(Vec3 pull, float tick);
    };

    explicit AniProgress(Ref<Object> root = nullptr) : _self_go(root) {}

    TYPE cur_type() const { return _cur_type; }
    /// Called once, when the motion has ended.
    void setCallback(int call_id, callbackAniFinish hook);
    void setProgress(TYPE type, float seconds);
    void setToBeFlattend(float seconds);
    /// Starts the scatter of whatever pieces have been prepared.
    void setToParticle(float /*seconds*/) { _cur_type = TYPE::DIE_TO_PARTICLE; }
    void setParticleEtt(Vec3 origin, float speed, Vec3 push, Vec3 pull, std::span<const Ref<CH_ANI_PIVOT>> bones);
    /// Stretches every flight sideways.
    void setSpreadParticleEtt(float spread);
    void emptyEttList() { _ett_list.clear(); }
    void run(float tick);

private:
    // Each is true when the motion is over.
    bool run_scatter(float tick);
    bool run_flattening(float tick);

    callbackAniFinish _callback_func;
    TYPE _cur_type = TYPE::NONE;
    int _callback_id = -1;
    Ticker _ticker;
    std::vector<PETT> _ett_list;
    Vec3 _force_vec;  // the pull on every piece
    Ref<Object> _self_go;
    Vec3 _start_scale, _target_scale;
};

}  // namespace vorn
