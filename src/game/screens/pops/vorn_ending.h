#pragma once

#include "game/prelude.h"
#include "game/ui/pops/qop_pop.h"

namespace vorn {

class JustBtn;
struct Qop_Pop_Result;
class UIImageSelectorEx;
class VornSelectPrefabs;

struct Qop_Ending_Result : Qop_Pop_Result {
    ENUM(OK_KIND, None = -1, Quarn, Check);  // the looks of the OK button

    OK_KIND ok_kind = OK_KIND::None;
};

/// Tells the story's ending, one line to a tap. It is made for one showing.
class VornEnding : public Qop_Pop {
    COMPONENT(VornEnding, Qop_Pop)

    using OK_KIND = Qop_Ending_Result::OK_KIND;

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
    void callFinishAndReset(const Qop_Pop_Result* answer) override;
    void init(Ref<Camera> camera) override;
    void runBackKey() override {}
    void resetAll() override;

private:
    void begin_opening() override;
    void on_opened() override;
    void run_input() override;
    const Qop_Pop_Result* result() const override { return &_ret; }

    void add_line(std::size_t index);
    void show_ok_button();
    OK_KIND ok_look() const { return is_quarn_mode ? OK_KIND::Quarn : OK_KIND::Check; }

    Qop_Ending_Result _ret;
    std::vector<Ref<VornSelectPrefabs>> _item_list;
    std::size_t _cur = 0;
};

}  // namespace vorn
