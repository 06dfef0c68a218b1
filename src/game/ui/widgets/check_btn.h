#pragma once

#include "game/ui/root/just_btn.h"

namespace vorn {

/// A button that a press switches between two looks.
class CheckBtn : public JustBtn {
    COMPONENT(CheckBtn, JustBtn)

    static constexpr int UNCHECKED = 0, CHECKED = 1;
    using callbackAction = Callback<void(int uid, bool is_checked)>;

    int uid = -1;
    std::array<Ref<Object>, 2> go_check_base;
    FIELDS(uid, go_check_base)
    callbackAction callback_fun;

    bool is_checked() const { return _is_checked; }
    void setToCheck(bool checked);
    /// Presses the button when the first touch, or the ray, is on it.
    bool CheckInput();
    bool CheckInput(const Ray& ray) { return CheckSimpleInputPos(ray) && pushedNow(); }
    virtual bool pushedNow();

private:
    bool _is_checked = false;
};

/// Check buttons of which one is checked at a time.
class CheckBtnRadioRunner : public Component {
    COMPONENT(CheckBtnRadioRunner, Component)

    /// With the state that the press gave: false for the button that was checked already, though it stays so.
    using callbackRunner = CheckBtn::callbackAction;

    std::vector<Ref<CheckBtn>> check_btns;
    FIELDS(check_btns)
    callbackRunner callback_runner;

    /// Checks the first button.
    void init(Ref<Camera> camera, callbackRunner pressed);
    void setToCheck(int uid);
    /// One frame. True when a button was pressed.
    bool CheckInputAll();
    Ref<CheckBtn> active_btn() const { return _active_btn; }
    int active_btn_uid() const { return _active_btn ? _active_btn->uid : -1; }

private:
    Ref<CheckBtn> _active_btn;
};

}  // namespace vorn
