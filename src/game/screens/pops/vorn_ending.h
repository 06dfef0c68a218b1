#pragma once

#include "game/prelude.h"

namespace vorn {

/// Tells the story's ending, one line to a tap. It is made for one showing.
class VornEnding : public Qop_Pop {
    COMPONENT(VornEnding, Qop_Pop)

    ENUM(OK_KIND, None = -1, Quarn, Check);  // the looks of the OK button

    std::vector<TextTag> ending_tag;  // at least one
    bool is_quarn_mode = false;       // OK announces the second pass
    Ref<JustBtn> ok_btn;
    Ref<UIImageSelectorEx> ok_selector;
    Ref<TextMesh> ok_title;
    float _start_y = 1.25f;
    float _gap_y = .5f;
    Ref<VornSelectPrefabs> select_item_templates;
    FIELDS(ending_tag, is_quarn_mode, ok_btn, ok_selector, ok_title, _start_y, _gap_y, select_item_templates)

    KIND pop_kind() const override { return KIND::Ending; }
    void callFinishAndReset(std::shared_ptr<Qop_Pop_Result> result) override;
    void openNow(callbackClosed closed) override;
    void init(Ref<Camera> camera) override;
    void closeNow() override;
    void runBackKey() override {}
    void run() override;
    void resetAll() override;

private:
    void add_line(std::size_t index);
    void remove_lines();
    void show_ok_button();
    OK_KIND ok_look() const { return is_quarn_mode ? OK_KIND::Quarn : OK_KIND::Check; }

    std::shared_ptr<struct Qop_Ending_Result> _ret;
    std::vector<Ref<VornSelectPrefabs>> _item_list;
    std::size_t _cur = 0;
};

struct Qop_Ending_Result : Qop_Pop_Result {
    VornEnding::OK_KIND ok_kind = VornEnding::OK_KIND::None;
};

}  // namespace vorn
