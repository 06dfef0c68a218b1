#pragma once

#include "game/ai/behaviours/vorn_ai.h"
#include "game/prelude.h"

namespace vorn {

/// Walks a route of world positions.
class PatrolAI : public VornAI {
    COMPONENT(PatrolAI, VornAI)

    ENUM(ACT, NOT_ACTIVE, STAY, MOVE, MOVE_NEXT_FRAME, NO_MORE_ACTIVE);
    ENUM(STAY_STYLE, Never_Stay, Whenever_Arrive, When_Loop_finish, Whenever_Arrive_Random);
    /// Patrol goes back and forth, Cycle round and round.
    ENUM(MOVE_STYLE, OneWay, Patrol, Cycle);

    using delegateStayNow = Callback<void()>;
    /// False when the owner cannot walk now. It may report the arrival before it returns.
    using delegateMoveNow = Callback<bool(Vec3 position, Callback<void(int code)> on_arrival)>;

    TimeInfo start_time_info;
    STAY_STYLE stay_style = STAY_STYLE::Never_Stay;
    TimeInfo stay_time_info;
    MOVE_STYLE move_style = MOVE_STYLE::Patrol;
    int loop_count = 0;  // laps; 0 is endless
    std::vector<Vec3> arr_move_position;
    FIELDS(start_time_info, stay_style, stay_time_info, move_style, loop_count, arr_move_position)

    delegateStayNow stay_now_func;
    delegateMoveNow move_now_func;

    STYLE style() const override { return STYLE::Patrol; }
    bool CheckExcuteOrNot() override { return _act != ACT::NO_MORE_ACTIVE; }
    void StartNow() override;
    void DoReset() override;
    bool Run(float delta_time) override;

    ACT act() const { return _act; }
    void SetPatrolMovePositions(std::vector<Vec3> positions) { arr_move_position = std::move(positions); }

private:
    void setMove();
    /// Nothing at the end of a one-way route.
    std::optional<int> next_position();
    void walk();
    void callback_arrived(int code);
    bool should_stay(bool lap_done) const;
    void setStay(float seconds);
    void runStay(float delta_time);
    void setNoMore();
    void setNextFrameMove() { _act = ACT::MOVE_NEXT_FRAME; }
    void cannot_move() { setNextFrameMove(); }

    ACT _act = ACT::NOT_ACTIVE;
    float _stay_remain_time = 0.f;
    int _cur_move_position = -1;
    bool _is_plus_patrol = true;
    int _cur_loop_count = 0;
    bool _first_once = false;  // the very first position has not been reached yet
};

}  // namespace vorn
