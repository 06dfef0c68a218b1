#pragma once

#include "game/prelude.h"

namespace vorn {

class JustBtn;

/// A page: one screen of a scene's interface. Pages last as long as their scene, and are only shown and hidden.
class VornView : public Component {
    COMPONENT(VornView, Component)

    ENUM(TYPE, UNKNOWN = -1, TOP, WEAPON_TOP, SKILL, OPTION, COSTUME, NPC, BUFF, CLOUD, SHOP, MAILBOX, STAGE,
         WEAPON_STAGE, EMPTY_STAGE, BULLET_STAGE, TITLE = 97, TOP_DEATH, TOP_DUNGEON, START_VIEW);
    using callbackClosed = Callback<void()>;

    virtual TYPE view_type() const { return TYPE::UNKNOWN; }
    /// Once, possibly while inactive: hides the page, sets its texts and binds its buttons.
    virtual void init() = 0;
    virtual void openNow() = 0;
    virtual void runBackKey() = 0;
    /// One frame, while the page is current and no pop is open.
    virtual void Run() = 0;
    /// Whether a lesson's hand may point at the page now.
    virtual bool IsShowHandPoint() { return true; }
    /// Keeps the callback in `_callback_closed_func`, and ends with `call_N_hideNow`.
    virtual void closeNow(callbackClosed closed) = 0;
    virtual void call_N_hideNow();
    /// The button whose object has that name, for a lesson's hand.
    virtual Ref<Object> SearchButton(std::string_view /*button_tag*/, int /*sub_page*/) { return nullptr; }
    virtual void BlockAllButtons();
    /// Switches on every button that was blocked, also one that was off before.
    virtual void RevertOtherButtons();
    virtual bool ChangeSubPage(int /*index*/) { return false; }

protected:
    callbackClosed _callback_closed_func;
    std::vector<Ref<JustBtn>> _block_buttons;
};

}  // namespace vorn
