/*
 * Runs the top pop each frame and shows short notice lines in front of it. A line is drawn from a
 * pool or copied from its template, given its text, and put at the front of _notice_list while the
 * older ones move up; when it ends, take_back returns it to its pool. A separate bottom line is
 * tied to one page and is checked on each Run.
 */
#include "game/ui/pops/qop_pop_manager.h"

#include "engine/render/renderer.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

void Qop_PopManager::init() {
    // A repeated call does nothing once pops have been found.
    if (!_pops.empty()) return;
    _pops = object().get_all_in_children<Qop_Pop>(Search::include_inactive);
    for (const Ref<Qop_Pop> pop : _pops) {
        pop->init(EnvInfo::Instance()->GetCamera(EnvInfo::POP));
        set_shown(pop, false);
    }
}

bool Qop_PopManager::Run() {
    // Held from before the run, which may close this pop or open another. The answer therefore
    // tells whether a pop was open at the start of the frame, and is still true in the one where
    // the last pop finishes.
    const Ref<Qop_Pop> top = Qop_Pop::TOP_POP();
    if (top) top->run();
    Qop_Pop::HideClosedUnderTop();
    keepBottomLineToItsPage(top);
    return bool(top);
}

Ref<Qop_Pop> Qop_PopManager::SearchPop(Qop_Pop::KIND kind) const {
    // If several pops share a kind, the first in the list is found.
    const Ref<Qop_Pop> found = first_where(_pops, [&](Ref<Qop_Pop> pop) { return pop->pop_kind() == kind; });
    if (!found) Log::error("[CHECK THIS] Where is? <{}", enum_name(kind));
    return found;
}

void Qop_PopManager::ShowNoticeLine(std::string_view sprite_name, float sprite_scale, std::string_view title) {
    show_icon_line(createNoticeLine(icon_line_template), sprite_name, sprite_scale, title);
}

bool Qop_PopManager::ShowNoticeLine(std::string_view title) {
    // Only the newest line is compared: a text may come back once another line has followed it.
    if (repeats_newest(title)) return false;
    const Ref<NoticeLine> line = createNoticeLine(text_line_template);
    line->ShowNow(title, EnvInfo::POP, {this, &Qop_PopManager::take_back});
    // Reads the line's height, so it follows ShowNow, which sets the text.
    upToOtherNoticeLine(line);
    return true;
}

bool Qop_PopManager::ShowNoticeLineNoBG(std::string_view sprite_name, float sprite_scale, std::string_view title) {
    if (repeats_newest(title)) return false;
    show_icon_line(createNoticeLine(no_bg_line_template), sprite_name, sprite_scale, title);
    return true;
}

bool Qop_PopManager::ShowNoticeLine_Whisper(std::string_view title, float lifetime) {
    if (repeats_newest(title)) return false;
    const Ref<NoticeLine> line = createNoticeLine(whisper_line_template);
    line->ShowNow(title, lifetime, EnvInfo::POP, {this, &Qop_PopManager::take_back});
    upToOtherNoticeLine(line);
    return true;
}

bool Qop_PopManager::ShowNoticeTimeLeft(std::string_view sprite_name, float sprite_scale, std::string_view title,
                                        Vec3 out_position) {
    show_icon_line(create_flying_line(out_position), sprite_name, sprite_scale, title);
    return true;
}

void Qop_PopManager::HideAllNoticeLine() {
    // A copy, because setOut can take a line off _notice_list at once and would upset a loop over
    // the list itself.
    const LinePool oldest_first(_notice_list.rbegin(), _notice_list.rend());
    for (const Ref<NoticeLine> line : oldest_first) line->setOut();
}

void Qop_PopManager::showNoticeBottom(std::string_view tag, VornView::TYPE page) {
    constexpr Vec3 place{0.f, -3.5f, 0.f};
    destoryNoticeBottom();
    _bottom_notice_line = copy_under(bottom_notice_template, object(), place);
    const Ref<VornUI> ui = VornUI::Instance();
    // Without a VornUI the page is null, and keepBottomLineToItsPage then also compares with null,
    // so the line shows whenever no pop is open.
    _bottom_line_page = !ui ? nullptr : page == VornView::TYPE::UNKNOWN ? ui->cur_page() : ui->SearchPage(page);
    _bottom_notice_line->ShowNow(localized(tag), EnvInfo::POP, nullptr);
}

void Qop_PopManager::destoryNoticeBottom() { discard(_bottom_notice_line); }

// The line speaks of the page under it: another page, such as the pause, or a pop, such as a defeat, hides it until
// that page is back, so that it never lies over their buttons.
void Qop_PopManager::keepBottomLineToItsPage(Ref<Qop_Pop> top) {
    if (!_bottom_notice_line) return;
    const Ref<VornUI> ui = VornUI::Instance();
    const Ref<VornView> page = ui ? ui->cur_page() : nullptr;
    set_shown(_bottom_notice_line, !top && page == _bottom_line_page);
}

bool Qop_PopManager::repeats_newest(std::string_view title) const {
    return !_notice_list.empty() && _notice_list.front()->title_text->text == title;
}

// Sorts by the line's own traits, and the order counts: a blinking line goes to the whisper pool
// whatever its background or icon. Templates pass through here too, so a copy must keep its
// template's traits to be found again.
Qop_PopManager::LinePool& Qop_PopManager::pool_of(Ref<NoticeLine> line) {
    if (line->is_blink) return _notice_inactive_list_whisper;
    if (line->no_bg) return _notice_inactive_list_no_bg;
    return line->pivot_icon ? _notice_inactive_list : _notice_inactive_list_no_icon;
}

Ref<NoticeLine> Qop_PopManager::createNoticeLine(Ref<NoticeLine> line_template) {
    LinePool& pool = pool_of(line_template);
    if (pool.empty()) pool.push_back(copy_under(line_template, pivot_notice));
    // Taken from the front and returned to the back, so the line that has rested longest is used
    // next.
    const Ref<NoticeLine> line = pool.front();
    pool.erase(pool.begin());
    // A line from the pool still lies where its last use left it, and the top pop may have changed
    // since.
    line->object().set_local_position({0.f, 0.f, Qop_Pop::GetToastLocalDepth()});
    return line;
}

Ref<NoticeLine> Qop_PopManager::create_flying_line(Vec3 target) {
    constexpr float flight_seconds = .3f;
    const Ref<NoticeLine> line = createNoticeLine(no_bg_line_template);
    line->setAniOut(flight_seconds, target);
    return line;
}

void Qop_PopManager::show_icon_line(Ref<NoticeLine> line, std::string_view sprite_name, float sprite_scale,
                                    std::string_view title, Callback<void()> hidden) {
    const auto finish = [this, hidden](Ref<ToastPop> toast) {
        // The line leaves the list before hidden runs, so hidden already sees the list without it.
        take_back(toast);
        hidden();
    };
    line->ShowNow(sprite_name, sprite_scale, title, EnvInfo::POP, {this, finish});
    upToOtherNoticeLine(line);
}

void Qop_PopManager::upToOtherNoticeLine(Ref<NoticeLine> newest) {
    _notice_list.insert(_notice_list.begin(), newest);
    // From the back, since a line that vanishes leaves the list at once.
    for (int index = static_cast<int>(_notice_list.size()) - 1; index >= std::max(MAX_NOTICE_LINE, 0); --index) {
        _notice_list[index]->setOut();
    }
    if (_notice_list.size() < 2) return;

    // The older lines are already spaced among themselves, so all move by the same amount: half
    // heights of .2 and .15 with the gap of .05 give .4.
    const float room = newest->GetHalfHeight() + NOTICE_LINE_Y_GAP + _notice_list[1]->GetHalfHeight();
    for (const Ref<NoticeLine> line : std::span(_notice_list).subspan(1))
        line->object().translate(axis::up * room, Space::world);
}

void Qop_PopManager::take_back(Ref<ToastPop> toast) {
    const Ref<NoticeLine> line = toast.as<NoticeLine>();
    if (std::erase(_notice_list, line) == 0) Log::error("[CHEKC THIS] Where is this in '_notice_list'?");
    // A line that was not in the list is logged but still goes to its pool.
    pool_of(line).push_back(line);
}

}  // namespace vorn
