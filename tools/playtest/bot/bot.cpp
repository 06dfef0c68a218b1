/*
 * Each frame is offered in a fixed order to a tap under way, a pop, a running lesson and last the
 * open page, in a stage or in the lobby. The first that takes the frame ends it, so the page code
 * runs only when `open_page()` has just been found non-null. `has_asked_` carries meaning between
 * frames: page code sets it when its own tap should raise a question, and `answer_pop` reads it
 * later to accept or turn down. `is_settled` keeps a separate count of calm frames.
 */
#include "playtest/bot/bot.h"

#include "engine/platform/device.h"
#include "game/combat/items/vorn_costume.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/common/screen_page.h"
#include "game/screens/panels/inven_card.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "playtest/bot/arsenal.h"
#include "playtest/buttons.h"
#include "playtest/game_state.h"

namespace playtest {

namespace {

/// The lobby checks its lessons and gifts up to a second after it looks ready.
constexpr int frames_to_feel_sure = 75;
constexpr float seconds_of_patience = 420.f;  // a scene that takes longer is given up, and counts as a try
constexpr double seconds_between_weapon_changes = 8.;

// A lesson counts only in its CheckClear act; in any other it is treated as absent.
Ref<Tutorial> running_lesson() {
    const Ref<Tutorial> lesson = current_lesson();
    return lesson && lesson->act() == Tutorial::ACT::CheckClear ? lesson : nullptr;
}

// Null while a page is still opening or closing, or while the wall is up. Code below dereferences
// the result unchecked, so it must be reached through `play` or `clear_the_way`, which test it
// first.
Ref<ScreenPage> open_page() {
    const Ref<VornUI> ui = VornUI::Instance();
    const Ref<ScreenPage> page = ui ? ui->cur_page().as<ScreenPage>() : nullptr;
    const bool is_uncovered = page && ui->qd_wall->act() == Qd_Wall::ACT::NONE;
    return is_uncovered && page->act() == ScreenPage::ACT::OPENED ? page : nullptr;
}

// A live runner decides alone; the lobby's states are read only when there is none.
bool is_scene_idle() {
    if (VornRunner::Instance()) return VornRunner::Instance()->cur_state() == VornRunner::State::StageRunning;
    const Ref<VornTop> top = VornTop::Instance();
    return top &&
           (top->cur_state() == VornTop::State::InTopPage || top->cur_state() == VornTop::State::InTopDungeonPage);
}

bool is_found_costume_better() {
    const auto [found, worn] = DontDestroyRes::Instance()->GetNew_n_old_Costume();
    // A tie goes to the found costume, and with nothing worn whatever is found wins.
    return found && (!worn || found->added_hp() >= worn->added_hp());
}

/// False when it is in the hand already.
bool tap_best_weapon(Hands& hands) {
    const Ref<VornWeapon> best = weapon_to_fight_with();
    if (!best || best == DontDestroyRes::Instance()->equipped_weapon_item()) return false;
    if (open_page()->view_type() == VornView::TYPE::STAGE) return hands.tap("change_weapon");
    // Outside the stage view the weapon's own card must be found. The search ends at the first
    // card whose tap is accepted.
    return std::ranges::any_of(Scene::find_all<InvenCard>(), [&](Ref<InvenCard> card) {
        return card->weapon_item() == best && hands.tap(card->object());
    });
}

}  // namespace

void Bot::play() {
    logbook_.watch();
    if (hands_.run_tap() || answer_pop() || follow_lesson()) return;
    // No finger may stay down while pages change.
    if (!open_page()) return hands_.lift_all();
    VornRunner::Instance() ? play_stage() : play_lobby();
}

void Bot::clear_the_way() {
    if (hands_.run_tap() || answer_pop() || follow_lesson()) return;
    if (!open_page()) return hands_.lift_all();
    // In a stage it plays on only for a lesson's sake, since a lesson may need walking or shooting
    // to be cleared.
    if (VornRunner::Instance()) return running_lesson() ? play_stage() : hands_.lift_all();
    // The flag falls before it is read, so the back key is not pressed on the top page itself.
    if (open_page()->view_type() == VornView::TYPE::TOP) is_led_astray_ = false;
    if (is_led_astray_) hands_.press_back();
}

bool Bot::is_settled() {
    const bool is_calm = open_page() && is_scene_idle() && !Qop_Pop::TOP_POP() && !running_lesson();
    // One frame that is not calm starts the count again. The answer turns true at the 76th calm
    // call in a row.
    calm_frames_ = is_calm ? calm_frames_ + 1 : 0;
    return calm_frames_ > frames_to_feel_sure;
}

void Bot::lift_fingers() {
    hands_.lift_all();
    calm_frames_ = 0;
    has_asked_ = is_led_astray_ = false;
}

bool Bot::answer_pop() {
    const Ref<Qop_Pop> pop = Qop_Pop::TOP_POP();
    if (!pop) return false;
    hands_.lift_all();
    // A silver box waits for its tap before its pop opens.
    const bool takes_taps = pop->main_act() == Qop_Pop::MAIN_ACT::OPENED ||
                            (pop->pop_kind() == Qop_Pop::KIND::GOT && !pop->IsAlreadyHidingOrHidden());
    // A pop that is not ready still takes the frame, so that nothing beneath it is touched.
    if (!takes_taps || pop->pop_kind() == Qop_Pop::KIND::WAITING) return true;

    const std::vector<Button> buttons = pressable_buttons();
    if (pop->pop_kind() == Qop_Pop::KIND::SELECT && !buttons.empty()) {
        // The upper bound is left out of the draw, so each index is valid; an empty list must not
        // get here.
        hands_.tap(buttons[whim_.integer(0, static_cast<int>(buttons.size()))].centre());
    } else if (!(!has_asked_ && hands_.tap("cancel")) && !hands_.tap("ok")) {
        // Reached when no button took the tap: an unasked question tries cancel and then ok, an
        // asked one only ok.
        hands_.tap(Screen::size() / 2.f);
    }
    return true;
}

bool Bot::follow_lesson() {
    const Ref<Tutorial> lesson = running_lesson();
    if (!lesson) return false;
    const Ref<JustBtn> button = lesson->hinted_button();
    if (!VornRunner::Instance()) {
        // Set before the tap, since the tap itself may open the page that `clear_the_way` must
        // later back out of.
        is_led_astray_ = true;
        if (button && hands_.tap(button->object())) return true;
        // A lesson can begin while the lobby is already giving way to another page.
        const bool is_elsewhere = open_page() && open_page()->view_type() != VornView::TYPE::TOP;
        is_elsewhere ? hands_.press_back() : hands_.tap(Screen::size() / 2.f);
        return true;
    }
    // In a stage it fights on between its presses: a full magazine cannot be reloaded.
    constexpr int frames_between_presses = 180;
    // True only in the frame of an accepted press, one in 180 at most; in the others the caller
    // goes on to fight.
    return button && Time::frame() % frames_between_presses == 0 && hands_.tap(button->object());
}

void Bot::play_stage() {
    shopper_.forget_visit();
    switch (open_page()->view_type()) {
        case VornView::TYPE::STAGE: return play_mission(*VornRunner::Instance());
        case VornView::TYPE::EMPTY_STAGE:
        case VornView::TYPE::NPC: return hands_.lift_all();
        // Both must hold: the wish to leave and an accepted tap. Otherwise the page is left by the
        // back key below.
        case VornView::TYPE::OPTION: has_asked_ = wants_to_go_home() && hands_.tap("give_up"); break;
        case VornView::TYPE::COSTUME: has_asked_ = is_found_costume_better() && hands_.tap("new_costume"); break;
        case VornView::TYPE::WEAPON_STAGE: has_asked_ = tap_best_weapon(hands_); break;
        default: has_asked_ = false; break;
    }
    if (!has_asked_) hands_.press_back();
}

void Bot::play_mission(VornRunner& runner) {
    // Nothing has been asked while fighting, so a question that pops up now is cancelled where it
    // can be.
    has_asked_ = false;
    if (runner.mission_state() != StageMission::STATE::RUN) return hands_.lift_all();
    if (logbook_.seconds_in_scene() > seconds_of_patience) logbook_.count_defeat();
    // Giving up takes two steps: pause here, then `give_up` on the option page, where the same
    // wish is tested again.
    if (wants_to_go_home() && hands_.tap("pause")) return;
    if (Time::now() >= next_weapon_change_ && tap_best_weapon(hands_)) {
        // The wait starts only after a tap that worked, so a failed one is tried again at the next
        // frame.
        next_weapon_change_ = Time::now() + seconds_between_weapon_changes;
        return;
    }
    fighter_.play(runner, hands_);
}

/// One stage leads straight into the next, so a trip to the shops means giving up at a stage's start. A beginner
/// does not think of it, and plays on until beaten.
bool Bot::wants_to_go_home() const {
    if (logbook_.seconds_in_scene() > seconds_of_patience) return true;
    // The stage of the last lobby visit is compared, so one stage does not send it to the shops
    // twice in a row.
    return spends_ && fighter_.style == Fighter::Style::deft && logbook_.seconds_in_stage() < 2.f &&
           !running_lesson() && last_shopping_at_ != read_state("stage") &&
           Shopper::is_trip_due(DontDestroyRes::Instance()->sector_manager->GetStageLevel());
}

void Bot::play_lobby() {
    hands_.lift_all();
    has_asked_ = false;
    if (!is_scene_idle()) return;
    const VornView::TYPE page = open_page()->view_type();
    if (page == VornView::TYPE::TOP_DUNGEON) return void(hands_.tap("revive"));
    if (page == VornView::TYPE::TOP_DEATH) return leave_death_page();

    // Noted before shopping, whether or not anything is bought; `wants_to_go_home` relies on it to
    // let the next stage begin.
    last_shopping_at_ = *read_state("stage");
    has_asked_ = spends_ && shopper_.shop(hands_);
    // The start button is pressed only from the top page; any other page is first left by the back
    // key.
    if (!has_asked_) page == VornView::TYPE::TOP ? void(hands_.tap("start")) : hands_.press_back();
}

/// Either way out may be shut, and the penalty also runs out by itself.
void Bot::leave_death_page() {
    constexpr std::string_view ways_out[] = {"revive_by_advert", "revive_by_paying", "back"};
    // If the drawn way is shut the tap fails, and a later frame draws again.
    has_asked_ = hands_.tap(ways_out[whim_.integer(0, std::ssize(ways_out))]);
}

}  // namespace playtest
