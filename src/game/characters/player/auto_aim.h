#pragma once

#include "game/ai/ai_manager.h"
#include "game/prelude.h"

namespace vorn {

class PlayerKespChAI;

/// Aims and fires for a player who only holds the aim stick down. It keeps a target for a while, and fires straight
/// ahead while it has none.
class AutoAim {
public:
    enum class AutoShootState { None, SeekTarget };

    static constexpr float RESEARCH_AFTER_SUCCESS_SEARCH = 1.5f;  // seconds
    static constexpr float RESEARCH_AFTER_FAILED_SEARCH = 1.5f;

    explicit AutoAim(PlayerKespChAI& player) : player_(player) {}

    bool is_seeking() const { return _auto_shoot_state == AutoShootState::SeekTarget; }
    void processAutoShoot(bool is_upbody_to_target);
    void resetAutoShoot();

private:
    void follow_target(bool is_upbody_to_target);
    void look_for_target();
    bool searchAutoShootTarget();
    bool isEnableAutoShootTarget();

    PlayerKespChAI& player_;
    AutoShootState _auto_shoot_state = AutoShootState::None;
    float _reset_search_time_afterSuccess = -1.f;
    float _no_search_time_afterFailed = -1.f;
    AiManager::SearchFront _last_auto_shoot;
};

}  // namespace vorn
