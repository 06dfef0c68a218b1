/*
 * Builds a notice out of optional rows (title, info, lines or a bar, prices) and sizes the board
 * around them. The setters fill the pop between resetAll and openNow, and begin_opening measures
 * the rows before the pop starts to grow. Once it is open, show_line walks through the lines, each
 * one starting the next from its callback, and input is held back until the last has appeared.
 */
#include "game/ui/pops/qop_just_notice_pop.h"

#include "engine/render/renderer.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/notices/notice_line.h"

namespace vorn {

REGISTER_COMPONENT(Qop_JustNoticePop)

namespace {

constexpr float line_step = .5f;

// A label that is missing, hidden or empty counts as zero, which makes fit_board leave out its row
// along with the gap.
Vec2 shown_size(Ref<TextMesh> label) {
    return label && label->object().is_active_self() && !label->text.empty() ? Vec2(label->local_bounds().size)
                                                                             : Vec2();
}

void set_height(Ref<Object> row, float y) { row->set_local_position(axis::up * y); }

}  // namespace

void Qop_JustNoticePop::resetAll() {
    MessagePop::resetAll();
    discard(_cur_np_icon);
    set_shown(_progbar_inst, false);
    // The exchange empties the list first, so the member holds no discarded line at any point of
    // the loop.
    for (Ref<NoticeLine> line : std::exchange(_notice_list, {})) discard(line);
    _sub_act = SUB_ACT::None;
    // New lines are measured in the world.
    object().set_local_scale(1.f);
}

void Qop_JustNoticePop::callFinishAndReset(const Qop_Pop_Result* answer) {
    // Goes before the base call, whose callback may fill this same pop with a new price; hiding
    // the rects afterwards would blank it. They are hidden and not discarded, as setPrice uses
    // them again.
    for (const Ref<QopPriceRectInst> rect : _price_list) rect->Hide();
    Qop_Pop::callFinishAndReset(answer);
}

void Qop_JustNoticePop::setNoticeLine(std::string_view sprite_name, float sprite_scale, std::string_view title) {
    // The list's size before the push is the line's index, so the third line hangs 2 * .5 = 1
    // below pivot_etc.
    const auto line = copy_under(notice_line_template, pivot_etc, axis::down * (line_step * _notice_list.size()));
    line->Set(sprite_name, sprite_scale, title, EnvInfo::POP);
    // Stays hidden until show_line reaches it, though extras_size already counts it.
    set_shown(line, false);
    _notice_list.push_back(line);
}

void Qop_JustNoticePop::setProgress(int current, int max) {
    // The bar is made on first use and then kept; resetAll merely hides it, so later calls only
    // need new numbers.
    if (!_progbar_inst) {
        _progbar_inst = copy_under(progress_bar_template, pivot_etc);
        _progbar_inst->tm_type = ProgBar::TextType::Current_N_Max;
        EtcUtil::ChangeLayersRecursively(_progbar_inst->object(), EnvInfo::Instance()->GetLayer(EnvInfo::POP));
    }
    _progbar_inst->max_num = max;
    _progbar_inst->SetNum(current);
    set_shown(_progbar_inst, true);
}

void Qop_JustNoticePop::setPrice(const std::vector<QvDef::NEED>& price) {
    const int count = static_cast<int>(price.size());
    for (int index = 0; index < count; ++index) {
        // The list grows to the longest price so far. A price of two entries after one of three
        // takes the first two rects again.
        if (!has_index(_price_list, index)) _price_list.push_back(copy_under(price_rect_template, pivot_etc));
        const Ref<QopPriceRectInst> rect = _price_list[index];
        rect->Show(price[index].kind, price[index].quantity);
        EtcUtil::ChangeLayersRecursively(rect->object(), object().layer());
        rect->object().set_local_position({.5f * (count - 1) + .4f * index, -.6f, 0.f});
    }
}

void Qop_JustNoticePop::openNow(callbackClosed closed) {
    // A second notice takes the place of one that is open, without a new opening.
    if (board && IsAlreadyOpeningOrOpened()) fit_board();
    Qop_Pop::openNow(std::move(closed));
}

void Qop_JustNoticePop::begin_opening() {
    // Has to precede readyEnlarge, which sets the scale to 0: the lines' widths are taken in the
    // world and would come out as nothing.
    if (board) fit_board();
    readyEnlarge();
}

// The lines and the bar share the same place, so the taller of the two counts, with the bar as one
// step: three lines and a bar give 1.5, a bar alone .5, neither 0. Only lines add to the width.
Vec2 Qop_JustNoticePop::extras_size() const {
    const bool has_bar = _progbar_inst && _progbar_inst->object().is_active_self();
    Vec2 size(0.f, line_step * std::max<std::size_t>(_notice_list.size(), has_bar));
    for (const Ref<NoticeLine> line : _notice_list) size.x = std::max(size.x, line->GetMaxX() - line->GetMinX());
    return size;
}

// Stacks the rows from the top and centres them on the pop's origin. With a title .5 high, an info
// of .3 and two lines (1.0), the total is 1.8 plus two gaps, 2.3, so top is 1.15. The title's
// centre goes to .9, the info's to .25 and pivot_etc to -.4, the centre of the first line. The
// board becomes 2.3 + .9 = 3.2 high.
void Qop_JustNoticePop::fit_board() {
    constexpr float row_gap = .25f, narrowest = 4.4f, icon_room = 1.2f, footer_gap = .35f;
    constexpr Vec2 margin{.5f, .45f};
    Vec2 title = shown_size(title_text);
    if (_cur_np_icon) title = {title.x + icon_room, std::max(title.y, line_step)};
    const Vec2 info = shown_size(info_text), extras = extras_size();

    // Starts one gap below zero because each row in use adds a gap, one more than lie between
    // them.
    Vec2 total{narrowest, -row_gap};
    for (const Vec2& row : {title, info, extras}) {
        if (row.y > 0.f) total = {std::max(total.x, row.x), total.y + row.y + row_gap};
    }
    const float top = total.y / 2.f;
    set_height(object_of(title_text), top - title.y / 2.f);
    set_height(object_of(info_text), top - (title.y > 0.f ? title.y + row_gap : 0.f) - info.y / 2.f);
    set_height(pivot_etc, -top + extras.y - line_step / 2.f);
    board->size = total + 2.f * margin;
    if (footer) set_height(footer, -top - margin.y - footer_gap);
}

void Qop_JustNoticePop::on_opened() { show_line(0); }

// An index past the end, which includes 0 for an empty list, sets None and so ends the sequence.
void Qop_JustNoticePop::show_line(int index) {
    _sub_act = has_index(_notice_list, index) ? SUB_ACT::Show_One_by_One : SUB_ACT::None;
    if (_sub_act == SUB_ACT::None) return;
    _notice_list[index]->ShowNow({this, [this, index] { show_line(index + 1); }}, nullptr);
}

void Qop_JustNoticePop::run_opened() {
    // While lines are still appearing neither a tap nor the back key gets through, since the base
    // handles both.
    if (_sub_act == SUB_ACT::None) Qop_Pop::run_opened();
}

void Qop_JustNoticePop::run_input() {
    if (WInput::is_tapped()) closeNow();
}

float Qop_JustNoticePop::icon_x() const {
    const bool has_title = title_text->object().is_active_self() && !title_text->text.empty();
    // Without a title there is no text to stand beside, so the icon takes the title's own
    // position.
    return has_title ? IconTitlePop::icon_x() : title_text->object().position().x;
}

}  // namespace vorn
