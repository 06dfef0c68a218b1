/*
 * Drives the scripted side of a stage: it ticks the NPCs, starts area events, offers talks, opens
 * doors and answers the checks and follow orders that events raise. The adv_manager holds the
 * events and the current area, while the methods here act as its callbacks on the stage. They
 * share _is_advent_running, which a talk sets when it opens and clears when its pop closes, and
 * which makes runAdvent report that an event has hold of the stage. _is_talk_offered tells a pick
 * that led to new lines from one that ended the talk.
 */
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/characters/walking/fantasy_npc_ai.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/content_guard.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/events/ad_vent_kinds.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/fixtures/door.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/pops/qop_select_pop.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

namespace {

using Kind = VornItem::KIND;

// The position in this array is the door index: searchADVentArea looks up the key by it, and
// callbackEventCB opens doors with the same numbering (0 plain, 1 blue, 2 red, 3 grey). Reordering
// one side alone would pair a door with another door's area.
constexpr std::array door_keys{Kind::CLEAR_KEY, Kind::CLEAR_KEY_BLUE, Kind::CLEAR_KEY_RED, Kind::CLEAR_KEY_GREY};

Ref<Qop_SelectPop> select_pop(const VornUI& ui) {
    return ui.pop_manager->SearchPop(Qop_Pop::KIND::SELECT).as<Qop_SelectPop>();
}

}  // namespace

// Returns true while an event holds the stage. The flag is read again after each step because the
// start event or an NPC's run may begin a talk, and a second event must not start on top of it in
// the same tick.
bool VornRunner::runAdvent() {
    if (_no_advent || !adv_manager) return false;
    if (!_is_advent_running) adv_manager->runStartEvent();
    if (_is_advent_running) return true;
    for (const Ref<GunCh> npc : _npc_arr) {
        if (npc) npc->run(GameControl::frame_tick);
    }
    if (_is_advent_running) return true;
    // Areas are tested against the player's local position, not the world position used by the
    // distance checks further down.
    if (const auto area = adv_manager->runArea2D(player_inst->object().local_position()))
        adv_manager->runAreaEvent(area);
    return _is_advent_running;
}

Ref<GunCh> VornRunner::searchNPC(std::string_view tag) const {
    // Slots in _npc_arr may be empty, so each one is tested before its tag is read. An empty tag
    // finds nobody, even if some NPC has no tag.
    const auto found = std::ranges::find_if(_npc_arr, [&](Ref<GunCh> npc) { return npc && npc->gun_go_tag == tag; });
    return tag.empty() || found == _npc_arr.end() ? nullptr : *found;
}

Ref<ADVentArea> VornRunner::searchADVentArea(int door_idx) const {
    if (door_idx < 0 || door_idx >= std::ssize(door_keys)) {
        Log::error("[NEED] coding: searchADVentArea <{}", door_idx);
        return nullptr;
    }
    return adv_manager ? adv_manager->searchADVentArea(door_keys[door_idx]) : nullptr;
}

// ---- Talks ----

void VornRunner::addTalkADVentToSelectPop() {
    ui_stage_inst->changeCurPage(VornView::TYPE::NPC);
    startConverstionWith();
}

// Fills the pop with one entry for each talk in the run list, keyed by the uid that
// callbackSelectTalkItem gets back. Other kinds of event in the list are skipped. Both flags are
// raised before the pop is touched.
void VornRunner::startConverstionWith() {
    _is_advent_running = true;
    _is_talk_offered = true;
    const Ref<Qop_SelectPop> pop = select_pop(*ui_stage_inst);
    pop->setNew({this, &VornRunner::callbackSelectTalkItem});
    for (const Ref<ADVent> event : adv_manager->run_list()) {
        if (const auto talk = event.as<ADVentTalk>()) pop->addItem(talk->uid(), localized(talk->talk_lines_tag));
    }
    pop->openNow({this, &VornRunner::closedTalkPop});
}

void VornRunner::callbackSelectTalkItem(int uid) {
    // The pop takes one pick for each filling, so it must close unless the pick leads to new lines.
    _is_talk_offered = false;
    adv_manager->beginADVentRunList(uid);
    if (!_is_talk_offered) select_pop(*ui_stage_inst)->closeNow();
}

void VornRunner::closedTalkPop(const Qop_Pop_Result*) {
    _is_advent_running = false;
    adv_manager->finishTalkEvent();
    ui_stage_inst->changeCurPage(VornView::TYPE::STAGE);
}

void VornRunner::showWhisperText(float seconds, const std::string& text) {
    ui_stage_inst->pop_manager->ShowNoticeLine_Whisper(text, seconds);
}

// ---- Callbacks ----

bool VornRunner::callbackEventCB(Ref<ADVentCB> event) {
    // The result is true for every uid, including ones not listed here and a mission clear that
    // comes when the mission is not in the RUN state and is therefore only logged.
    switch (event->cb_uid()) {
        case ADVCB_UID_OPEN_DOOR: openDoor(0); break;
        case ADVCB_UID_OPEN_BLUE_KEY_DOOR: openDoor(1); break;
        case ADVCB_UID_OPEN_RED_KEY_DOOR: openDoor(2); break;
        case ADVCB_UID_OPEN_GREY_KEY_DOOR: openDoor(3); break;
        case ADVCB_UID_MISSION_CLEAR:
            if (_mission_state != MISSION::STATE::RUN) {
                Log::warning("[INFO] ADVCB_UID_MISSION_CLEAR: {}", enum_name(_mission_state));
                break;
            }
            Qop_Pop::CloseAllPops();
            setToMissionSuccess();
            break;
        default: break;
    }
    return true;
}

void VornRunner::openDoor(std::size_t door_idx) {
    play_sound(SoundFx::KIND::Open_gate);
    const Ref<VornDoor>* door = content_entry(doors, static_cast<long long>(door_idx), "doors", object());
    if (!door || !*door) return;
    (*door)->setDoorState(GBDoorBD::DOOR_ST::OPENING);
    // Its bars sink into the floor while the leaves swing open.
    for (const Ref<Door> bars : (*door)->object().get_all_in_children<Door>()) {
        // The bars get the door's own open_run_tick, so both movements take their length from one
        // value.
        bars->Command_OpenDoor(axis::down * GATE_BARS_SINK, (*door)->open_run_tick);
    }
}

// ---- Checks ----

bool VornRunner::callbackCheckEvent(Ref<ADVentCheck> event) {
    bool is_met = false;
    switch (event->check_type()) {
        case ADVentCheck::CHECK_TYPE::ITEM_HAS: is_met = checkEventHasItem(event); break;
        case ADVentCheck::CHECK_TYPE::CH_IN_AREA: is_met = checkEventChInArea(event); break;
        default: Log::error("[NEED] coding: {}", enum_name(event->check_type()));
    }
    _is_advent_running = false;
    const ADVent::Wisper& whisper = is_met ? event->whisper_success : event->whispter_fail;
    const std::string line = whisper.line_tag.empty() ? "" : localized(whisper.line_tag);
    if (!line.empty()) showWhisperText(whisper.maintain_tick, line);
    return is_met;
}

// Every target must be carried in at least its quantity: with a target of 3, holding 2 fails and
// holding 3 passes. Coins are compared with _got_coin, other goods with the carried list. A target
// that names no item counts as met, but an event with no targets at all is not met.
bool VornRunner::checkEventHasItem(Ref<ADVentCheck> event) {
    const auto is_carried = [this](const ADVentCheck::CheckTarget& target) {
        const Ref<VornItem> item = target.go ? target.go->get<VornItem>() : nullptr;
        if (!item) return true;
        if (item->item_type() != VornItem::TYPE::WEALTH) {
            const HasItem* carried = searchHasItem(item->kind);
            return carried && carried->quantity >= target.quantity;
        }
        if (item->kind == Kind::COIN) return _got_coin >= target.quantity;
        Log::error("[NEED] coding : {}", enum_name(item->kind));
        return true;
    };
    if (event->targets().empty() || !std::ranges::all_of(event->targets(), is_carried)) return false;
    finishCurrentArea();
    return true;
}

// Unlike the item check, an empty target list passes here, and it does so without finishing the
// area. A target with no area is skipped.
bool VornRunner::checkEventChInArea(Ref<ADVentCheck> event) {
    if (event->targets().empty()) return true;
    for (ADVentCheck::CheckTarget& target : event->targets()) {
        if (target.area.empty()) continue;
        // The NPC found by tag is stored in the target, so later checks skip the search. The x of
        // the first area entry serves as a radius: with 2, a character 2 away passes and one 2.5
        // away fails.
        if (!target.go) target.go = object_of(searchNPC(target.check_tag));
        if (!target.go || glm::distance(target.go->position(), player_position()) > target.area[0].x) return false;
    }
    finishCurrentArea();
    return true;
}

// Both checks come here only after a list with at least one target has passed.
void VornRunner::finishCurrentArea() {
    adv_manager->setCurADventAreaAct(ADVentArea::AREA_ACT::FINISHED);
    adv_manager->setCurADVentArea(nullptr);
}

// ---- Following ----

void VornRunner::callbackFollow(Ref<ADVent> event) {
    const auto order = event.as<ADVentFollow>();
    if (order && order->follow_type == ADVentFollow::FOLLOW_TYPE::PURSUIT_CH) setChFollowType(order);
}

void VornRunner::setChFollowType(Ref<ADVentFollow> event) {
    // Only the first tag of each list is used, and the one leader understood is PLAYER; any other
    // order is dropped without a log.
    if (event->ai_go_tags.empty() || event->follow_go_tags.empty() || event->follow_go_tags[0] != "PLAYER") return;
    if (const auto companion = searchNPC(event->ai_go_tags[0]).as<FantasyNPCAi>()) {
        companion->setAITarget(player_inst);
        companion->setPursuit();
    }
}

}  // namespace vorn
