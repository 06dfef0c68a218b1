#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/screens/common/screen_page.h"

namespace vorn {

/// Stands in for the head-up display while a result or reward pop is up.
class Qop_StageEmptyView : public ScreenPage {
    COMPONENT(Qop_StageEmptyView, ScreenPage)

    TYPE view_type() const override { return TYPE::EMPTY_STAGE; }
};

class Qop_StartView : public ScreenPage {
    COMPONENT(Qop_StartView, ScreenPage)

    TYPE view_type() const override { return TYPE::START_VIEW; }
};

/// Reserves its page type; nothing switches to it.
class Qop_BulletView : public MenuPage {
    COMPONENT(Qop_BulletView, MenuPage)

    TYPE view_type() const override { return TYPE::BULLET_STAGE; }
    void init() override {}
    void openNow() override {}
    void runBackKey() override {}
    void Run() override {}
    void closeNow(callbackClosed) override {}
};

}  // namespace vorn
