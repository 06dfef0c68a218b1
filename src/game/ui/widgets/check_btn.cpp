/*
 * Flips check buttons on a press and keeps a group of them to one checked. CheckInputAll asks the
 * buttons in turn; the one that is hit flips itself and reports through the callback that init
 * gave it. The group is set right only afterwards, so during that callback active_btn is still the
 * former one.
 */
#include "game/ui/widgets/check_btn.h"

#include "game/foundation/input/w_input.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(CheckBtn)
REGISTER_COMPONENT(CheckBtnRadioRunner)

void CheckBtn::setToCheck(bool checked) {
    _is_checked = checked;
    set_shown(go_check_base[UNCHECKED], !checked);
    set_shown(go_check_base[CHECKED], checked);
}

bool CheckBtn::CheckInput() { return CheckSimpleInputPos(WInput::instance()->first_cur_pos()) && pushedNow(); }

bool CheckBtn::pushedNow() {
    setToCheck(!_is_checked);
    callback_fun(uid, _is_checked);
    return true;
}

void CheckBtnRadioRunner::init(Ref<Camera> camera, callbackRunner pressed) {
    callback_runner = std::move(pressed);
    _active_btn = check_btns.empty() ? nullptr : check_btns.front();
    for (const Ref<CheckBtn> button : check_btns) {
        button->callback_fun = {this, [this](int uid, bool is_checked) { callback_runner(uid, is_checked); }};
        button->init(camera);
        button->setToCheck(button == _active_btn);
    }
}

void CheckBtnRadioRunner::setToCheck(int uid) {
    for (const Ref<CheckBtn> button : check_btns) {
        button->setToCheck(button->uid == uid);
        // A uid that no button has unchecks them all and leaves _active_btn as it was.
        if (button->is_checked()) _active_btn = button;
    }
}

bool CheckBtnRadioRunner::CheckInputAll() {
    if (!WInput::is_tapped()) return false;
    // The search itself does the pressing, since CheckInput flips the button it hits.
    const Ref<CheckBtn> pressed = first_where(check_btns, [](Ref<CheckBtn> button) { return button->CheckInput(); });
    if (!pressed) return false;
    _active_btn = pressed;
    for (const Ref<CheckBtn> button : check_btns) {
        // This also checks a button again that its own press had just unchecked.
        if (button->object().is_active_self()) button->setToCheck(button == pressed);
    }
    return true;
}

}  // namespace vorn
