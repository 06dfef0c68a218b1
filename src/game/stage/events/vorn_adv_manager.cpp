/*
 * Walks a stage's event script for a character, an area or the start list. init collects the
 * events, numbers them and binds their hooks to VornRunner. A beginADVentRunList overload or
 * runAreaEvent then starts a walk, which passes events to excuteADVent. Talk lines gather in the
 * run list, while a check or an action with children starts a nested walk that replaces the
 * current one. A walk that ends with lines offers them through the runner, and the uid overload
 * resumes from the picked line; one that ends without lines releases the character.
 */
#include "game/stage/events/vorn_adv_manager.h"

#include "game/characters/walking/fantasy_npc_ai.h"
#include "game/foundation/util/content_guard.h"
#include "game/stage/events/ad_vent_kinds.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornADVManager)

namespace {

using Type = ADVent::TYPE;

// One matching target is enough. A target without an object, or whose object carries no VornItem,
// does not count.
bool asks_for_item(Ref<ADVentCheck> check, VornItem::KIND kind) {
    if (!check || check->check_type() != ADVentCheck::CHECK_TYPE::ITEM_HAS) return false;
    return std::ranges::any_of(check->targets(), [kind](const ADVentCheck::CheckTarget& target) {
        const Ref<VornItem> item = target.go ? target.go->get<VornItem>() : nullptr;
        return item && item->kind == kind;
    });
}

/// Sets a kind's hook to a method of the runner. An event whose type was set by hand to another kind's is left unbound.
template <class Kind, class Hook, class Method>
void bind_to_runner(Ref<ADVent> event, Hook Kind::*hook, Method method) {
    if (const auto kind = event.as<Kind>()) (*kind).*hook = {VornRunner::Instance(), method};
}

}  // namespace

void VornADVManager::init() {
    initFirst();
    // Has to follow initFirst, which clears the list, and come before the numbering, which goes
    // through it.
    _list = object().get_all_in_children<ADVent>();
    initSetUIDAndChild();
    for (const Ref<ADVent> event : _list) event->init({this, &VornADVManager::callbackInit});
}

void VornADVManager::callbackInit(Ref<ADVent> event) {
    switch (event->type()) {
        case Type::TALK: return initADVentTalk(event);
        case Type::ITEM: return initADVentItem(event);
        case Type::CALLBACK: return initADVentCB(event);
        case Type::SET_AI: return initSetAi(event);
        case Type::CHECK: return initADVentCheck(event);
        case Type::FOLLOW: return initADVentFollow(event);
        case Type::BRIDGE: return initADVentBridge(event);
        default: return;
    }
}

void VornADVManager::initADVentTalk(Ref<ADVent> event) {
    if (const auto talk = event.as<ADVentTalk>()) talk->setTalkLines(localized(talk->talk_lines_tag));
}

void VornADVManager::initADVentItem(Ref<ADVent> event) {
    bind_to_runner(event, &ADVentItem::callback_give_item_func, &VornRunner::callbackGiveItem);
}

void VornADVManager::initADVentCB(Ref<ADVent> event) {
    bind_to_runner(event, &ADVentCB::callback_event_func, &VornRunner::callbackEventCB);
}

void VornADVManager::initSetAi(Ref<ADVent> event) {
    bind_to_runner(event, &ADVentAi::callback_set_ai_func, &VornRunner::callbackSetAi);
}

void VornADVManager::initADVentCheck(Ref<ADVent> event) {
    bind_to_runner(event, &ADVentCheck::callback_check_func, &VornRunner::callbackCheckEvent);
}

void VornADVManager::initADVentFollow(Ref<ADVent> event) {
    // This hook belongs to the base class, so no cast to the kind is needed. ADVentFollow takes it
    // out when it runs, which is why a follow acts once.
    event->callback_excute_func = {VornRunner::Instance(), &VornRunner::callbackFollow};
}

void VornADVManager::initADVentBridge(Ref<ADVent> /*event*/) {
    // A bridge calls nothing: crossing it is the manager's own step.
}

// ---- Where a run begins ----

bool VornADVManager::beginADVentRunList(Ref<GunCh> character) {
    _cur_area = nullptr;
    resetCurADV();
    // The same character talking again is not released, so its talk is not ended just as a new one
    // begins.
    if (_cur_advent_npc != character) releaseCharacter();
    _cur_advent_npc = character.as<FantasyNPCAi>();
    if (_cur_advent_npc) return runList(_cur_advent_npc->advent_list);
    Log::error("[NEED] coding: ");
    return false;
}

bool VornADVManager::beginADVentRunList(const ADVent::List& events) {
    _cur_area = nullptr;
    releaseCharacter();
    return runList(events);
}

bool VornADVManager::beginADVentRunList(int uid) {
    // The line is looked up before anything else because runList clears the run list. A uid that
    // is no longer on offer ends the talk.
    const Ref<ADVent> line = searchCurRunEvent(uid);
    if (!line) {
        endWithoutOffer();
        return false;
    }
    line->setIsFinished(true);
    if (!_cur_advent_npc) return runList(line->childs());
    // The character moves on to the line's children first, and its list is read only afterwards,
    // so the walk starts from the new place.
    _cur_advent_npc->ADVentToChild(uid);
    return runList(_cur_advent_npc->advent_list);
}

bool VornADVManager::beginADVentRunList(Ref<ADVent> event) {
    // Without children the character keeps its place; the empty walk clears the run list, releases
    // the character and returns false.
    if (!_cur_advent_npc || event->childs().empty()) return runList(event->childs());
    _cur_advent_npc->ADVentToChild(event->uid());
    return runList(_cur_advent_npc->advent_list);
}

void VornADVManager::runAreaEvent(Ref<ADVentArea> area) {
    // Stays set while the player picks lines, so a bridge reached several picks later still knows
    // which area to relink.
    _cur_area = area;
    setCurADVentArea(area);
    // Drops the character of an earlier talk; otherwise a bridge in this event would move that
    // character on instead of the area.
    endWithoutOffer();
    // The run is counted before the event executes. This call also arms the area's wait, without
    // which it could fire again on the next frame.
    if (area->addRemainRunCount(-1)) area->setAreaAct(ADVentArea::AREA_ACT::FINISHED);
    if (area->linked_advent) excuteADVent(area->linked_advent);
    // A linked TALK has only entered the run list so far; this call puts it on offer.
    finishADVentRunList();
}

bool VornADVManager::runStartEvent() {
    // The list is emptied before the walk begins, so the start events run once and a second call
    // returns false.
    return !_start_list.empty() && beginADVentRunList(std::exchange(_start_list, {}));
}

// ---- The walk ----

bool VornADVManager::runList(ADVent::List events) {
    // The walk holds its own copy: a bridge gives the character a new list while the old one is walked, and what
    // the bridge leads to waits for the next talk.
    resetCurADV();
    const bool has_events = !events.empty();
    for (const Ref<ADVent> event : events) {
        // True means that the event has taken over, so the remaining siblings are skipped and
        // nothing is finished here. For talk A, check C, talk B, the branch of C starts a walk
        // that clears A from the run list, and B is never reached; only lines from that branch are
        // offered.
        if (event && excuteADVent(event)) return true;
    }
    finishADVentRunList();
    return has_events;
}

bool VornADVManager::excuteADVent(Ref<ADVent> event) {
    // Comes before the test below, so an event kept out of the list still sets off its same-time
    // events.
    excuteSameTimeADVent(event);
    if (event->is_no_added_in_list) return false;
    switch (event->type()) {
        case Type::TALK: addToCurRunADV(event); return false;
        case Type::CHECK: return runCheck(event);
        case Type::BRIDGE: return runBridge(event);
        case Type::ITEM: return runItemADV(event);
        case Type::CALLBACK: return runCBADV(event);
        case Type::SET_AI: return runSetAi(event);
        default: return false;
    }
}

void VornADVManager::excuteSameTimeADVent(Ref<ADVent> event) {
    for (const Ref<ADVent> other : event->sametime_events()) {
        const Type type = other ? other->type() : Type::UNKNOWN;
        // Calls run directly, so the children and same-time events of these events are not
        // followed. Talks, checks and bridges are passed over, since they steer a walk.
        if (type == Type::ITEM || type == Type::CALLBACK || type == Type::SET_AI || type == Type::FOLLOW) other->run();
    }
}

bool VornADVManager::runAction(Ref<ADVent> event) {
    event->run();
    // Without children the walk goes on to the next sibling. The answer of the event's hook ends
    // up in its finished flag and has no say in this.
    if (event->childs().empty()) return false;
    beginADVentRunList(event);
    return true;
}

bool VornADVManager::runCheck(Ref<ADVent> event) {
    event->run();
    // The branch has to be chosen before childs() is read below, because the result of the check
    // decides what the children are.
    if (const auto check = content_as<ADVentCheck>(event, "a CHECK event", object())) check->setChildListToCheckState();
    if (event->childs().empty()) {
        // The walk stops here and offers nothing; a character left talking would never speak again.
        releaseCharacter();
    } else {
        beginADVentRunList(event);
    }
    return true;
}

// Crossing a bridge stores where the next run starts: in the character if there is one, otherwise
// in the area, which takes only the first child. It returns false, so siblings after the bridge
// are still walked, but without a character or an area.
bool VornADVManager::runBridge(Ref<ADVent> event) {
    event->run();
    if (event->childs().empty()) {
        resetCurADV();
    } else if (_cur_advent_npc) {
        _cur_advent_npc->ADVentToChild(event->uid());
    } else if (_cur_area) {
        _cur_area->linked_advent = event->childs().front();
    }
    _cur_area = nullptr;
    releaseCharacter();
    return false;
}

// ---- Where it ends ----

void VornADVManager::finishADVentRunList() {
    // With lines on offer the character stays held, because the player's pick continues from it.
    if (run_count() > 0) {
        VornRunner::Instance()->addTalkADVentToSelectPop();
    } else {
        releaseCharacter();
    }
}

void VornADVManager::endWithoutOffer() {
    resetCurADV();
    releaseCharacter();
}

// The member is cleared before finishTalk is called, so a second release finds nothing and the
// character is told once.
void VornADVManager::releaseCharacter() {
    // A character that is not told would stand talking for good.
    if (const Ref<FantasyNPCAi> character = std::exchange(_cur_advent_npc, nullptr)) character->finishTalk();
}

Ref<ADVentArea> VornADVManager::searchADVentArea(VornItem::KIND kind) const {
    // Looks only at the event linked directly to an area, not at checks further down its script,
    // and includes areas that are finished or not active.
    for (const Ref<ADVentArea> area : areas()) {
        if (asks_for_item(area->linked_advent.as<ADVentCheck>(), kind)) return area;
    }
    return nullptr;
}

}  // namespace vorn
