#include "game/services/overlay/service_overlay.h"

#include "engine/platform/services/local_adverts.h"
#include "engine/platform/services/local_game_service.h"
#include "engine/platform/services/services.h"
#include "engine/storage/prefs.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/prompts.h"
#include "game/services/overlay/advert_placard.h"
#include "game/services/overlay/record_sheet.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

constexpr float notice_line_seconds = 6.f;
// A line about saving is shown until it has been seen for `notice_line_seconds` in all: one that a pop or the curtain
// sends away sooner comes back for what is left, and for no less than this, which is also how long it is seen before
// newer word takes its place.
constexpr float saving_line_least_seconds = 2.f;

Ref<Object> pop_holder() { return VornUI::Instance()->pop_manager->object(); }

std::string text_of(Prefs::Notice::Kind kind) {
    switch (kind) {
        case Prefs::Notice::Kind::restored: return localized("STORE_RESTORED");
        case Prefs::Notice::Kind::started_afresh: return localized("STORE_AFRESH");
        case Prefs::Notice::Kind::write_failing: return localized("STORE_FAILING");
        case Prefs::Notice::Kind::write_recovered: break;
    }
    return localized("STORE_RECOVERED");
}

bool is_write_notice(Prefs::Notice::Kind kind) {
    return kind == Prefs::Notice::Kind::write_failing || kind == Prefs::Notice::Kind::write_recovered;
}

/// The scene's pops, while nothing covers them: the curtain hides every line and sends them away as it closes.
Ref<Qop_PopManager> uncovered_pops() {
    const Ref<VornUI> ui = VornUI::Instance();
    if (!ui || (ui->qd_wall && ui->qd_wall->object().is_active())) return nullptr;
    return ui->pop_manager;
}

bool is_lobby_idle() {
    const auto top = VornTop::Instance();
    return top &&
           (top->cur_state() == VornTop::State::InTopPage || top->cur_state() == VornTop::State::InTopDungeonPage);
}

}  // namespace

REGISTER_COMPONENT(ServiceOverlay)

void ServiceOverlay::on_update() {
    show_placard();
    show_records();
    take_store_notices();
    tell_store_repair();
    tell_saving();
}

void ServiceOverlay::show_placard() {
    if (placard_ || !Services::placard().seconds_left()) return;
    placard_ = copy_under(placard_template, pop_holder(), {0.f, 0.f, Qop_Pop::GetToastLocalDepth()});
}

void ServiceOverlay::show_records() {
    const auto screen = Services::local_game().take_screen();
    if (!screen) return;
    const bool is_achievements = screen->kind == LocalGameService::Screen::Kind::achievements;
    if (!screen->is_available) {
        show_notice({localized(is_achievements ? "SHEET_ACHIEVEMENTS" : "SHEET_SCORES")},
                    localized("SHEET_UNAVAILABLE"));
    } else if (is_achievements) {
        copy_under(achievements_template, pop_holder())->show_achievements(screen->completed_achievements);
    } else {
        copy_under(best_score_template, pop_holder())->show_best_score(screen->best_score);
    }
}

void ServiceOverlay::take_store_notices() {
    while (auto notice = Prefs::take_notice()) {
        Log::warning("{}", notice->text);
        if (is_write_notice(notice->kind)) {
            is_failing_ = notice->kind == Prefs::Notice::Kind::write_failing;
        } else {
            repairs_.push_back(std::move(*notice));
        }
    }
}

void ServiceOverlay::tell_store_repair() {
    if (repairs_.empty()) return;
    const bool is_in_stage = GameControl::is_in_stage();
    if (Qop_Pop::TOP_POP() || (is_in_stage ? GameControl::pause_in_game : !is_lobby_idle())) return;
    const Prefs::Notice notice = std::move(repairs_.front());
    repairs_.pop_front();
    if (is_in_stage) {
        VornUI::Instance()->pop_manager->ShowNoticeLine_Whisper(text_of(notice.kind), notice_line_seconds);
    } else {
        show_notice({localized("STORE_TITLE"), Icon{QvDef::warning_icon}}, text_of(notice.kind));
    }
}

void ServiceOverlay::tell_saving() {
    const bool is_on_screen = saving_line_ && saving_line_->object().is_active() &&
                              saving_line_->base_act() != ToastPop::BASE_ACT::NONE &&
                              saving_line_->title_text->text == saving_text_;
    if (is_on_screen) {
        saving_seen_ += Time::delta();
        believed_failing_ = line_failing_;
    } else {
        saving_line_ = nullptr;
    }
    // Newer word takes the place of a line that has not been seen yet, or that has been seen long enough to be read.
    if (!saving_text_.empty() && is_failing_ != line_failing_ &&
        (saving_seen_ == 0.f || saving_seen_ >= saving_line_least_seconds)) {
        if (saving_line_) saving_line_->setOut();
        saving_line_ = nullptr;
        saving_text_.clear();
    }
    // What the player last saw decides, so a failure that was over before it could be seen, which cost nothing, is not
    // told.
    if (saving_text_.empty() && is_failing_ != believed_failing_) {
        line_failing_ = is_failing_;
        saving_text_ = text_of(is_failing_ ? Prefs::Notice::Kind::write_failing : Prefs::Notice::Kind::write_recovered);
        saving_seen_ = 0.f;
    }

    if (saving_text_.empty() || saving_line_) return;
    if (saving_seen_ >= notice_line_seconds) return saving_text_.clear();
    const Ref<Qop_PopManager> pops = uncovered_pops();
    if (!pops) return;
    const float lifetime = std::max(notice_line_seconds - saving_seen_, saving_line_least_seconds);
    if (pops->ShowNoticeLine_Whisper(saving_text_, lifetime)) saving_line_ = pops->notice_lines().front();
}

}  // namespace vorn
