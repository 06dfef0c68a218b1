/*
 * Builds the child links of script events and finds events in their lists by object tag or uid.
 * Both lookups walk a list in order, skip null links and return the first match or null.
 * addToChild relies on the tag lookup to keep out a second child with the same object tag.
 */
#include "game/stage/events/ad_vent.h"

#include "engine/scene/content_check.h"

namespace vorn {

REGISTER_COMPONENT(ADVent)

// A check runs as a check only in its own class, which keeps the lines to check.
void ADVent::check_content(ContentCheck& check) const {
    check.require(_type != TYPE::CHECK || own_type() == TYPE::CHECK, "_type",
                  "only an ADVentCheck is a CHECK; use that class, or leave _type out");
}

namespace {

Ref<ADVent> find_by_object_tag(const ADVent::List& events, std::string_view tag) {
    const auto found = std::ranges::find_if(events, [&](Ref<ADVent> e) { return e && e->object().tag() == tag; });
    return found == events.end() ? nullptr : *found;
}

}  // namespace

// Events start with uid -1, so a search for -1 yields the first one that has not been numbered
// yet.
Ref<ADVent> ADVent::find(const List& events, int uid) {
    const auto found = std::ranges::find_if(events, [&](Ref<ADVent> e) { return e && e->uid() == uid; });
    return found == events.end() ? nullptr : *found;
}

void ADVent::setCallback(callbackOnOff on_off, callbackExecute execute, callbackRun run, callbackFinish finish) {
    callback_on_off_func = std::move(on_off);
    callback_excute_func = std::move(execute);
    callback_run_func = std::move(run);
    callback_finish_func = std::move(finish);
}

// The child must not be null. Its parent link is overwritten, so an event added under two parents
// remembers only the later one.
ADVent::RETV ADVent::addToChild(Ref<ADVent> child) {
    if (searchInChild(child->object().tag())) return {RETV::ST::ALREADY_EXIST};
    child->setParent(this);
    _childs.push_back(child);
    return {RETV::ST::SUCCESS};
}

Ref<ADVent> ADVent::searchInChild(std::string_view object_tag) const { return find_by_object_tag(_childs, object_tag); }

Ref<ADVent> ADVent::searchInSameTimeEvent(std::string_view object_tag) const {
    return find_by_object_tag(_sametime_events, object_tag);
}

}  // namespace vorn
