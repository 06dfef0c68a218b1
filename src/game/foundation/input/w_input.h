#pragma once

#include "engine/input/input.h"
#include "game/prelude.h"

namespace vorn {

class WMsg;

/// The frame's touches in slots that each follow one finger. The UI root polls it once a frame, so that every reader
/// sees the same, and a release shows in exactly one frame. Positions are screen pixels.
class WInput : public Component {
    COMPONENT(WInput, Component)

    static constexpr int MOUSE_INPUT_ID = 0;
    ENUM(INPUT_ST, NONE = -1, PUSHED, POPED, DRAG);

    struct InputInst {
        int uid = -1;  // the finger
        INPUT_ST state = INPUT_ST::NONE;
        Vec2 position, start_position, prv_position;
        Vec2 n;         // unit direction from the start
        float d = 0.f;  // distance from the start

        bool is_down() const { return state == INPUT_ST::PUSHED || state == INPUT_ST::DRAG; }
        void init() { *this = {}; }
        void setNewPosition(Vec2 to) { position = to; }
        void setNewPosition(bool is_new_input, Vec2 to);
        void setStartPosition(Vec2 to) { start_position = to; }
        void setPrvPosition(Vec2 to) { prv_position = to; }
        float getDist();
    };

    /// The message that a node sends for an input state.
    struct ACT_MSG {
        INPUT_ST act_type = INPUT_ST::NONE;  // NONE: the binding is free
        int msg_type = -1;
        std::shared_ptr<WMsg> wmsg;
    };

    /// Made when the scene has none.
    static Ref<WInput> instance();
    static bool IsBackKey() { return Input::was_pressed(Key::back); }
    /// Whether the first touch was released in this frame, wherever.
    static bool is_tapped() { return instance()->first_state() == INPUT_ST::POPED; }

    void init(int slot_count);
    void resetAllInput();
    void InputUpdate_N_firstState();
    void InputUpdate();
    /// Drives slot 0 from the mouse in place of the touches.
    void getInputMouse();

    /// Of the first slot in use; a drag counts as PUSHED.
    INPUT_ST first_state() const { return _first_state; }
    Vec2 first_cur_pos() const { return _first_act_pos; }
    /// When these two answer true, `cur_pos` is that touch's position.
    bool is_pushed();
    bool is_poped();
    Vec2 cur_pos() const { return _cur_pos; }
    bool is_idle() const;

    int max_input() const { return static_cast<int>(_input_arr.size()); }
    const std::vector<InputInst>& input() const { return _input_arr; }
    /// The slot that holds the finger, or -1.
    int searchByInputUID(int uid) const;

    /// These two give the index of a newly taken slot, or -1.
    int setInput(const Touch& touch);
    int insertInput(const Touch& touch);
    void setInput(int slot, const Touch& touch);

private:
    bool note_position(bool (*matches)(const InputInst&));

    std::vector<InputInst> _input_arr;
    Vec2 _cur_pos;
    INPUT_ST _first_state = INPUT_ST::NONE;
    Vec2 _first_act_pos;
};

/// The engine's touch of that finger in this frame.
std::optional<Touch> find_touch(int finger);

}  // namespace vorn
