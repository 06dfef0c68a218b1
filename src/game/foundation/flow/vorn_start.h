#pragma once

#include "game/foundation/hub/game_control.h"

namespace vorn {

class PlayerDeathInfo;
class VornNoti;
class VornSectorManager;

/// Runs the title scene: signs in while the title shows, then sends the player where they belong.
class VornStart : public Component {
    COMPONENT(VornStart, Component)

    ENUM(State, None = -1, Loading, SignInGameCenter, Signing, InStartPage, OutOfHere, MoveToTopScene, MoveToTopDungeon,
         MoveToFirstScenario);

    // Both in seconds from the request to sign in.
    static constexpr float LIMIT_WAITING_TIME = 60.f;
    static constexpr float SHOW_TITLE_TIME = 2.5f;
    static constexpr float STANDARD_Ratio_title = 0.02f;

    // There is no hub yet, so the title has these two of its own.
    Ref<PlayerDeathInfo> player_death_info;
    Ref<VornSectorManager> sector_manager;
    Ref<VornNoti> noti_template;               // optional
    Ref<Object> wide_title_by_STANDARD_Ratio;  // optional
    FIELDS(player_death_info, sector_manager, noti_template, wide_title_by_STANDARD_Ratio)

    State cur_state() const { return _cur_state; }
    void ChangeState(State state) { _cur_state = state; }
    /// The title goes on whatever the result.
    void connectToGameCenterResult(bool result);
    void autoWideTitleScale();

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;

    void load();
    void sign_in();
    double seconds_since_request() const { return Time::now() - _show_title_time; }
    State destination() const;
    void leave_for_top_scene(GameControl::Where where);
    void leave_for(std::string scene_name);

    State _cur_state = State::None;
    double _show_title_time = 0.0;
    GameControl::Where _where = GameControl::Where::Top;
};

/// A holder of test settings that takes itself out of any scene that carries it.
class VornTestManager : public Component {
    COMPONENT(VornTestManager, Component)

private:
    void on_create() override { destroy(object()); }
};

}  // namespace vorn
