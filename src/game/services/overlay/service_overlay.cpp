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
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

constexpr float notice_line_seconds = 6.f;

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
    tell_store_notice();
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

void ServiceOverlay::tell_store_notice() {
    const bool is_in_stage = GameControl::is_in_stage();
    if (Qop_Pop::TOP_POP() || (is_in_stage ? GameControl::pause_in_game : !is_lobby_idle())) return;
    const auto notice = Prefs::take_notice();
    if (!notice) return;
    Log::warning("{}", notice->text);
    if (is_in_stage) {
        VornUI::Instance()->pop_manager->ShowNoticeLine_Whisper(text_of(notice->kind), notice_line_seconds);
    } else {
        show_notice({localized("STORE_TITLE"), Icon{QvDef::warning_icon}}, text_of(notice->kind));
    }
}

}  // namespace vorn
