/*
 * Declares the controller of the dungeon-page scene, whose single state value is advanced by its
 * own update and may be set from outside through the scene instance.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

class DontDestroyRes;

/// Runs a scene that holds the dungeon page alone.
class VornTopDungeon : public Component {
    COMPONENT(VornTopDungeon, Component)

    ENUM(State, None = -1, Loading, JustOpenWall, InTopPage, REVIVAL, MoveToTopScene);

    Ref<DontDestroyRes> hub_template;
    FIELDS(hub_template)

    static Ref<VornTopDungeon> Instance();

    State cur_state() const { return _cur_state; }
    // Records the state and nothing more; its step runs at the next on_update, which needs the
    // component enabled.
    void ChangeState(State state) { _cur_state = state; }

private:
    void on_create() override;
    void on_update() override;

    void open_page();
    Routine revive();
    void leave_for_top_scene();

    State _cur_state = State::None;
};

}  // namespace vorn
