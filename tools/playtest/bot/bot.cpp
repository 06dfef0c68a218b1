#include "playtest/bot/bot.h"

#include "engine/platform/device.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/screens/common/screen_page.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "playtest/buttons.h"

namespace playtest {

namespace {

/// The lobby checks its lessons and gifts up to a second after it looks ready.
constexpr int frames_to_feel_sure = 75;

Ref<Tutorial> running_lesson() {
    const Ref<Tutorial> lesson =
        VornRunner::Instance() ? VornRunner::Instance()->cur_tutorial() : Scene::find<Tutorial>();
    return lesson && lesson->act() == Tutorial::ACT::CheckClear ? lesson : nullptr;
}

Ref<ScreenPage> open_page() {
    const Ref<VornUI> ui = VornUI::Instance();
    const Ref<ScreenPage> page = ui ? ui->cur_page().as<ScreenPage>() : nullptr;
    const bool is_uncovered = page && ui->qd_wall->act() == Qd_Wall::ACT::NONE;
    return is_uncovered && page->act() == ScreenPage::ACT::OPENED ? page : nullptr;
}

bool is_scene_idle() {
    if (VornRunner::Instance()) return VornRunner::Instance()->cur_state() == VornRunner::State::StageRunning;
    const Ref<VornTop> top = VornTop::Instance();
    return top &&
           (top->cur_state() == VornTop::State::InTopPage || top->cur_state() == VornTop::State::InTopDungeonPage);
}

}  // namespace

void Bot::play() {
    logbook_.watch();
    if (hands_.run_tap() || answer_pop() || follow_lesson()) return;
    if (!open_page()) return hands_.lift_all();
    VornRunner::Instance() ? play_stage() : play_lobby();
}

void Bot::clear_the_way() {
    if (hands_.run_tap() || answer_pop() || follow_lesson()) return;
    VornRunner::Instance() && running_lesson() && open_page() ? play_stage() : hands_.lift_all();
}

bool Bot::is_settled() {
    const bool is_calm = open_page() && is_scene_idle() && !Qop_Pop::TOP_POP() && !running_lesson();
    calm_frames_ = is_calm ? calm_frames_ + 1 : 0;
    return calm_frames_ > frames_to_feel_sure;
}

void Bot::lift_fingers() {
    hands_.lift_all();
    calm_frames_ = 0;
}

bool Bot::answer_pop() {
    const Ref<Qop_Pop> pop = Qop_Pop::TOP_POP();
    if (!pop) return false;
    hands_.lift_all();
    // A silver box waits for its tap before its pop opens.
    const bool takes_taps = pop->main_act() == Qop_Pop::MAIN_ACT::OPENED ||
                            (pop->pop_kind() == Qop_Pop::KIND::GOT && !pop->IsAlreadyHidingOrHidden());
    if (!takes_taps || pop->pop_kind() == Qop_Pop::KIND::WAITING) return true;

    const std::vector<Button> buttons = pressable_buttons();
    if (pop->pop_kind() == Qop_Pop::KIND::SELECT && !buttons.empty()) {
        hands_.tap(buttons[whim_.integer(0, static_cast<int>(buttons.size()))].centre());
    } else if (!hands_.tap("ok")) {
        hands_.tap(Screen::size() / 2.f);
    }
    return true;
}

bool Bot::follow_lesson() {
    const Ref<Tutorial> lesson = running_lesson();
    if (!lesson) return false;
    const Ref<JustBtn> button = lesson->hinted_button();
    if (!VornRunner::Instance()) {
        if (!button || !hands_.tap(button->object())) hands_.tap(Screen::size() / 2.f);
        return true;
    }
    // In a stage it fights on between its presses: a full magazine cannot be reloaded.
    constexpr int frames_between_presses = 180;
    return button && Time::frame() % frames_between_presses == 0 && hands_.tap(button->object());
}

void Bot::play_stage() {
    shopper_.forget_visit();
    VornRunner& runner = *VornRunner::Instance();
    const VornView::TYPE page = open_page()->view_type();
    if (page == VornView::TYPE::STAGE && runner.mission_state() == StageMission::STATE::RUN) {
        fighter_.play(runner, hands_);
    } else if (page == VornView::TYPE::STAGE || page == VornView::TYPE::EMPTY_STAGE || page == VornView::TYPE::NPC) {
        hands_.lift_all();
    } else if (page != VornView::TYPE::COSTUME || !hands_.tap("new_costume")) {
        hands_.press_back();
    }
}

void Bot::play_lobby() {
    hands_.lift_all();
    if (!is_scene_idle()) return;
    const VornView::TYPE page = open_page()->view_type();
    const bool is_alive = page != VornView::TYPE::TOP_DUNGEON && page != VornView::TYPE::TOP_DEATH;
    if (is_alive && spends_ && shopper_.shop(hands_)) return;
    page == VornView::TYPE::TOP ? void(hands_.tap("start")) : hands_.press_back();
}

}  // namespace playtest
