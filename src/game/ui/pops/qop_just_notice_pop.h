#pragma once

#include "game/foundation/defs/qv_def.h"
#include "game/ui/pops/message_pop.h"

namespace vorn {

class NoticeLine;
class ProgBar;
class QopPriceRectInst;

/// A notice that any tap closes. Its lines, if it has any, first appear one after another.
class Qop_JustNoticePop : public IconTitlePop {
    COMPONENT(Qop_JustNoticePop, IconTitlePop)

    ENUM(SUB_ACT, None, Show_One_by_One);

    Ref<Object> pivot_etc;  // holds the lines, the bar and the prices
    Ref<ProgBar> progress_bar_template;
    Ref<QopPriceRectInst> price_rect_template;
    Ref<NoticeLine> notice_line_template;
    Ref<SpriteRenderer> board;  // optional: with it, the pop centres the rows that are in use and fits it around them
    Ref<Object> footer;         // optional: goes below the board
    FIELDS(pivot_etc, progress_bar_template, price_rect_template, notice_line_template, board, footer)

    KIND pop_kind() const override { return KIND::JUST_NOTICE; }
    void resetAll() override;
    void openNow(callbackClosed closed) override;
    void callFinishAndReset(const Qop_Pop_Result* answer) override;

    void setNoticeLine(std::string_view sprite_name, float sprite_scale, std::string_view title);
    void setProgress(int current, int max);
    void setPrice(const std::vector<QvDef::NEED>& price);

protected:
    std::size_t line_count() const { return _notice_list.size(); }
    void begin_opening() override;
    void on_opened() override;
    void run_opened() override;
    void run_input() override;
    float icon_x() const override;

private:
    void show_line(int index);
    Vec2 extras_size() const;
    void fit_board();

    SUB_ACT _sub_act = SUB_ACT::None;
    std::vector<Ref<NoticeLine>> _notice_list;
    Ref<ProgBar> _progbar_inst;
    std::vector<Ref<QopPriceRectInst>> _price_list;
};

}  // namespace vorn
