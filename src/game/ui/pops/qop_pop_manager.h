#pragma once

#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/vorn_view.h"

namespace vorn {

class Hinter;
class NoticeLine;
class Qop_StageView;
class ToastPop;
struct TutorialStep;

/// The scene's pops, its stack of notice lines, and what a lesson draws over everything.
class Qop_PopManager : public Component {
    COMPONENT(Qop_PopManager, Component)

    static constexpr float NOTICE_LINE_Y_GAP = .05f;

    int MAX_NOTICE_LINE = 3;
    Ref<NoticeLine> text_line_template, icon_line_template, no_bg_line_template, whisper_line_template;
    Ref<Object> pivot_notice;
    Ref<Hinter> hinter_template;
    Ref<NoticeLine> bottom_notice_template;
    FIELDS(MAX_NOTICE_LINE, text_line_template, icon_line_template, no_bg_line_template, whisper_line_template,
           pivot_notice, hinter_template, bottom_notice_template)

    void init();
    /// Runs the top pop; false when none is open.
    bool Run();
    /// Empty, and logged, when the scene has no such pop.
    Ref<Qop_Pop> SearchPop(Qop_Pop::KIND kind) const;

    void ShowNoticeLine(std::string_view sprite_name, float sprite_scale, std::string_view title);
    /// These three show nothing, and answer false, when the newest line has that text.
    bool ShowNoticeLine(std::string_view title);
    bool ShowNoticeLineNoBG(std::string_view sprite_name, float sprite_scale, std::string_view title);
    bool ShowNoticeLine_Whisper(std::string_view title, float lifetime);
    /// These three end by flying away: to the enemy counter, to the key icon (false without one), to a world position.
    bool ShowNoticeLineEnemyGen(std::string_view sprite_name, float sprite_scale, std::string_view title);
    bool ShowNoticeLineClearKey(std::string_view sprite_name, float sprite_scale, std::string_view title);
    bool ShowNoticeTimeLeft(std::string_view sprite_name, float sprite_scale, std::string_view title,
                            Vec3 out_position);
    void HideAllNoticeLine();
    /// Newest first.
    const std::vector<Ref<NoticeLine>>& notice_lines() const { return _notice_list; }
    Ref<NoticeLine> bottom_notice_line() const { return _bottom_notice_line; }

    /// Empty as long as no step has needed a hinter.
    Ref<Hinter> ShowHinter(const TutorialStep& step);
    void HideHole_CurrentHinter();
    void DestroyHinter();
    /// The line belongs to that page, or without one to the current page, and is hidden while another is current.
    void showNoticeBottom(std::string_view tag, VornView::TYPE page = VornView::TYPE::UNKNOWN);
    void destoryNoticeBottom();

private:
    using LinePool = std::vector<Ref<NoticeLine>>;

    bool repeats_newest(std::string_view title) const;
    LinePool& pool_of(Ref<NoticeLine> line);
    Ref<NoticeLine> createNoticeLine(Ref<NoticeLine> line_template);
    void show_icon_line(Ref<NoticeLine> line, std::string_view sprite_name, float sprite_scale, std::string_view title,
                        Callback<void()> hidden = {});
    Ref<NoticeLine> create_flying_line(Vec3 target);
    void upToOtherNoticeLine(Ref<NoticeLine> newest);
    void take_back(Ref<ToastPop> toast);
    Ref<Qop_StageView> stage_view();
    /// Shows the bottom line only while the page that it was shown over is current and no pop is open.
    void keepBottomLineToItsPage(Ref<Qop_Pop> top);

    std::vector<Ref<Qop_Pop>> _pops;
    Ref<Qop_StageView> _stage_view;
    Ref<Hinter> _hinter_inst;
    Ref<NoticeLine> _bottom_notice_line;
    Ref<VornView> _bottom_line_page;
    std::vector<Ref<NoticeLine>> _notice_list;
    LinePool _notice_inactive_list, _notice_inactive_list_no_icon, _notice_inactive_list_no_bg,
        _notice_inactive_list_whisper;
};

}  // namespace vorn
