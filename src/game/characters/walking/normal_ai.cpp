#include "game/characters/walking/normal_ai.h"

#include "game/characters/procedural/gun_ani.h"

namespace vorn {

REGISTER_COMPONENT(NormalAI)

void NormalAI::init() {
    initFirst();
    _state = STATE::IDLE;
    init_animator();
}

bool NormalAI::run(float tick) {
    _frame_tick = tick;
    if (_state == STATE::DIE) return true;
    if (_state == STATE::MOVE) runMove();
    if (!is_die()) weaponRun();
    _gun_ani->run(tick);
    return true;
}

bool NormalAI::goDie(int /*die_type*/, float /*run_tick*/, int /*callback_code*/) {
    if (!setToDie()) return false;
    await_death_motion();
    _gun_ani->setProgressDieJustDrop();
    return true;
}

void NormalAI::callbackAniFinish(int code) {
    if (code == GunAni::RAC_ANI_DIE_FINISHED) destroy(object());
}

}  // namespace vorn
