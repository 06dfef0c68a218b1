/*
 * Keeps a script's events, the areas that trigger them and the run list. initFirst empties both
 * event lists and resets the areas; a derived class then fills _list, and setUIDToADV numbers it,
 * on which the lookups by uid depend. After that the run list is filled, replaced or reduced event
 * by event, and runArea2D polls the areas for a position.
 */
#include "game/stage/events/adv_manager.h"

namespace vorn {

REGISTER_COMPONENT(ADVManager)

namespace {

Ref<ADVent> find_by_event_tag(const ADVent::List& events, std::string_view tag) {
    // An empty tag would otherwise match the first event that has no tag.
    if (tag.empty()) return nullptr;
    const auto found = std::ranges::find_if(events, [&](Ref<ADVent> e) { return e && e->event_tag() == tag; });
    return found == events.end() ? nullptr : *found;
}

}  // namespace

void ADVManager::initFirst() {
    _list.clear();
    _run_list.clear();
    initAreaAutoSet();
}

void ADVManager::initAreaAutoSet() {
    for (const Ref<ADVentArea> area : _area_list) area->initArea();
}

// A number already held by an event in the list is skipped. If all 10000 tries fail, the event
// keeps the uid it had.
void ADVManager::setUIDToADV() {
    for (const Ref<ADVent> event : _list) {
        for (int attempt = 0; attempt < MAX_GET_UID_TRY_COUNT; ++attempt) {
            const int uid = ADVent::tryGetUID();
            if (searchEvent(uid)) continue;
            event->setUID(uid);
            break;
        }
    }
}

Ref<ADVent> ADVManager::searchEvent(std::string_view event_tag) const { return find_by_event_tag(_list, event_tag); }

Ref<ADVent> ADVManager::searchCurRunEvent(std::string_view event_tag) const {
    return find_by_event_tag(_run_list, event_tag);
}

void ADVManager::insertChildToEven(Ref<ADVent> event, std::string_view child_event_tag) {
    if (const Ref<ADVent> child = searchEvent(child_event_tag)) event->addToChild(child);
}

Ref<ADVent> ADVManager::getCurRunADV(int idx) const { return idx >= 0 && idx < run_count() ? _run_list[idx] : nullptr; }

bool ADVManager::addToCurRunADV(Ref<ADVent> event) {
    // Events without a number share uid -1, so before setUIDToADV only the first of them would get
    // in.
    if (searchCurRunEvent(event->uid())) return false;
    _run_list.push_back(event);
    return true;
}

// Copies the children as they stand, while setCurRunToChildADV drops repeated uids. A null event
// empties the list here, but is not allowed there.
bool ADVManager::setCurADVtoChild(Ref<ADVent> event) {
    _run_list = event ? event->childs() : ADVent::List();
    return !_run_list.empty();
}

bool ADVManager::pickCurRunADV(int uid) {
    const Ref<ADVent> event = searchCurRunEvent(uid);
    if (event) _run_list.erase(std::ranges::find(_run_list, event));
    return static_cast<bool>(event);
}

int ADVManager::setCurRunToChildADV(Ref<ADVent> event) {
    _run_list.clear();
    for (const Ref<ADVent> child : event->childs()) addToCurRunADV(child);
    return run_count();
}

void ADVManager::setCurADventAreaAct(ADVentArea::AREA_ACT act) {
    if (_cur_advent_area) _cur_advent_area->setAreaAct(act);
}

Ref<ADVentArea> ADVManager::runArea2D(Vec3 position) {
    for (const Ref<ADVentArea> area : _area_list) {
        // The first area that fires ends the loop, so the areas after it do not count down their
        // wait in that frame.
        if (area->area_act() == ADVentArea::AREA_ACT::ACT && area->checkNow2D(position)) return area;
    }
    return nullptr;
}

}  // namespace vorn
