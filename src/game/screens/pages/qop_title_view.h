#pragma once

#include "game/prelude.h"
#include "game/screens/common/screen_page.h"

namespace vorn {

class PunchEffect;

/// The title art. Closed, it stays on show until the scene is left.
class Qop_TitleView : public ScreenPage {
    COMPONENT(Qop_TitleView, ScreenPage)

    Ref<PunchEffect> punch_eff;  // optional
    Ref<Object> title_ko;
    Ref<Object> title_en;
    FIELDS(punch_eff, title_ko, title_en)

    TYPE view_type() const override { return TYPE::TITLE; }
    void closeNow(callbackClosed closed) override;

private:
    void set_up() override;
};

}  // namespace vorn
