#pragma once

#include "game/prelude.h"
#include "game/ui/root/vorn_view.h"

namespace vorn {

class NoticeLine;

/// One step of a lesson: a notice pop, or a hand that points at a button with a line beside it.
struct TutorialStep {
    Ref<NoticeLine> notice_line_template;  // set: the text stands beside the hand, and the step ends at once
    std::vector<TextTag> tutorial_tag;     // the lines of the pop; a notice line shows only the first
    VornView::TYPE view_type = VornView::TYPE::UNKNOWN;  // the page that the step switches to
    int view_sub_page = -1;
    bool show_hand = false;
    std::string hand_tag;      // the name of the button; empty: point at hand_pos
    bool only_enable = false;  // block the page's other buttons
    float hand_rot_angle_z = 0.f;
    float hand_local_pos_y = 0.f;
    Vec3 hand_pos;
    bool no_hole = false;
    bool show_rect = false;
    Vec3 delta_rect_pos;
    bool move_pop = false;  // shift the notice line from the hand by move_pop_pos
    Vec3 move_pop_pos;
    FIELDS(notice_line_template, tutorial_tag, view_type, view_sub_page, show_hand, hand_tag, only_enable,
           hand_rot_angle_z, hand_local_pos_y, hand_pos, no_hole, show_rect, delta_rect_pos, move_pop, move_pop_pos)
};

}  // namespace vorn
