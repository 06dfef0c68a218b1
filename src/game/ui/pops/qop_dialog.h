#pragma once

#include "game/ui/pops/message_pop.h"

namespace vorn {

class JustBtn;
class UIImageSelectorEx;
class WAnchor;

struct Qop_Dialog_Result : Qop_Pop_Result {
    bool is_ok = false;

    /// Whether what a closed callback received is a dialog's OK.
    static bool accepted(const Qop_Pop_Result* result) {
        const auto* answer = dynamic_cast<const Qop_Dialog_Result*>(result);
        return answer && answer->is_ok;
    }
};

/// The yes-or-no question.
class Qop_Dialog : public IconTitlePop {
    COMPONENT(Qop_Dialog, IconTitlePop)

    ENUM(OK_KIND, None = -1, Video, Check, Upload, Download);

    Ref<Object> pivot_scaling;  // optional: shrinks on a narrow screen
    Ref<JustBtn> ok_btn, cancel_btn;
    Ref<UIImageSelectorEx> ok_selector;  // by OK_KIND
    Ref<WAnchor> anchor;
    FIELDS(pivot_scaling, ok_btn, cancel_btn, ok_selector, anchor)

    KIND pop_kind() const override { return KIND::DIALOG; }
    void init(Ref<Camera> camera) override;
    using IconTitlePop::setTitle;
    /// Removes the icon.
    void setTitle(std::string_view title) override;
    void show_ok(OK_KIND look);
    void runBackKey() override { answer(false); }

protected:
    void begin_opening() override;
    void run_input() override;
    const Qop_Pop_Result* result() const override { return &_ret; }
    void answer(bool is_ok);

    Qop_Dialog_Result _ret;
};

}  // namespace vorn
