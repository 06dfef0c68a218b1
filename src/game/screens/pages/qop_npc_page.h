#pragma once

#include "game/prelude.h"
#include "game/screens/common/screen_page.h"

namespace vorn {

/// The empty page behind the choices of a conversation.
class Qop_NpcPage : public ScreenPage {
    COMPONENT(Qop_NpcPage, ScreenPage)

    /// Set it while the page is open to bring the choices up again.
    static inline bool Show_Next_Talk = false;

    TYPE view_type() const override { return TYPE::NPC; }
    void setOpened() { _act = ACT::OPENED; }

private:
    void runOpened() override;
};

}  // namespace vorn
