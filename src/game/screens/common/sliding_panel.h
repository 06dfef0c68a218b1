#pragma once

#include "game/prelude.h"

namespace vorn {

class vibUI;

/// A part of a page that opens and closes with it, sliding when it has a motion.
class SlidingPanel : public Component {
    COMPONENT(SlidingPanel, Component)

    using closeFunc = Callback<void()>;

    Ref<vibUI> vib_ui;  // optional
    FIELDS(vib_ui)

    virtual void closeNow(closeFunc closed);
    /// Fires the closed callback once.
    void hideNow();

protected:
    void slide_in(float seconds, int vibrations);

    closeFunc _callback_func_vib_finished;
};

}  // namespace vorn
