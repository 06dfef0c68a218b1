/*
 * Keeps one advert provider per type in an array and chooses which one plays next. The setters
 * store the account details in the provider's class and then fill the slot. Choosing walks the
 * play order as a ring, keeps the entries whose provider is ready, and applies the play type or
 * the time since the last show. InputPlayOrder has to be called before choosing, and showVideo
 * moves the point where the next search may begin.
 */
#include "game/services/adverts/ad_adapter.h"

#include "game/services/adverts/advert_providers.h"
#include "game/services/lasting_object.h"

namespace vorn {

REGISTER_COMPONENT(ADAdapter)

Ref<ADAdapter> ADAdapter::Instance() { return find_or_make_lasting(_instance); }

template <class Provider>
bool ADAdapter::fill_slot(TYPE type, std::string_view object_name) {
    Ref<Adverties>& slot = slots_[to_int(type)];
    // A filled slot is kept, so setting new details later changes the class's values but does not
    // call init on the provider again.
    if (slot) return true;
    slot = make_lasting<Provider>(object_name);
    slot->init();
    return true;
}

bool ADAdapter::leave_empty(TYPE type) {
    slots_[to_int(type)] = nullptr;
    return false;
}

bool ADAdapter::initRewardAdmob() { return fill_slot<ADRewardAdmob>(TYPE::REWARD_ADMOB, ADSetting::GO_REWARD_ADMOB); }
bool ADAdapter::initZentuAD() { return fill_slot<ADZentu>(TYPE::ZENTU_AD, ADSetting::GO_ZENTU_AD); }

void ADAdapter::setRewardAdmob(std::string game_id, std::string placement_id, bool debug_mode) {
    // The details go in first because filling the slot calls init on the new provider.
    ADRewardAdmob::setInfo(std::move(game_id), std::move(placement_id), debug_mode);
    initRewardAdmob();
}

void ADAdapter::setRewardAdmob_TestDevice(std::string test_device_id) {
    ADRewardAdmob::SetTestDevice(std::move(test_device_id));
}

void ADAdapter::setZentuADS(std::string game_id, std::string placement_id, bool debug_mode) {
    ADZentu::setInfo(std::move(game_id), std::move(placement_id), debug_mode);
    initZentuAD();
}

void ADAdapter::setADColony(std::string app_id, std::string zone_id) {
    ADColony::app_id = std::move(app_id);
    ADColony::zone_id = std::move(zone_id);
    initADColony();
}

void ADAdapter::setVungle(std::string app_id, std::string placement_id) {
    ADVungle::app_id = std::move(app_id);
    ADVungle::placement_id = std::move(placement_id);
    initVungle();
}

Ref<Adverties> ADAdapter::provider(TYPE type, std::string_view caller) const {
    // An empty slot gives null without a message; only a type outside the array is logged. Callers
    // turn both into false.
    if (to_int(type) >= 0 && to_int(type) < std::ssize(slots_)) return slots_[to_int(type)];
    Log::error("[NEED] coding: {} {}", caller, enum_name(type));
    return nullptr;
}

bool ADAdapter::setShowVideoFinishedCallback(TYPE type, Adverties::delegateVideoFinished callback) {
    const auto found = provider(type, "setShowVideoFinishedCallback");
    if (found) found->callback_video_finished = callback;
    return static_cast<bool>(found);
}

bool ADAdapter::isReadyVideo(TYPE type) const {
    const auto found = provider(type, "isReadyVideo");
    return found && found->isReadyVideo();
}

std::vector<ADSetting> ADAdapter::ready_entries(std::size_t first) const {
    if (_play_order.empty()) Log::error("[NEED] InputPlayOrder()");
    std::vector<ADSetting> ready;
    for (std::size_t step = 0; step < _play_order.size(); ++step) {
        // With three entries and a start at 2 the order is 2, 0, 1. An empty order never enters
        // the loop, so there is no division by zero.
        const ADSetting& entry = _play_order[(first + step) % _play_order.size()];
        if (isReadyVideo(entry.type)) ready.push_back(entry);
    }
    return ready;
}

ADSetting::TYPE ADAdapter::isReadyVideoByPlayType() const {
    TYPE last_resort = TYPE::UNKNOWN;
    for (const ADSetting& entry : ready_entries(_next_ad)) {
        // The first ready entry of another play type wins at once. If all ready ones are
        // NoOtherAds_Play, the last of them in the ring is returned, as each overwrites the one
        // before.
        if (entry.play_type != ADSetting::PlayType::NoOtherAds_Play) return entry.type;
        last_resort = entry.type;
    }
    return last_resort;
}

ADSetting::TYPE ADAdapter::first_ready(std::size_t first) const {
    const auto ready = ready_entries(first);
    return ready.empty() ? TYPE::UNKNOWN : ready.front().type;
}

ADSetting::TYPE ADAdapter::isReadyVideoByOrder(float min_term) const {
    // Before the first show there is no time stored, so the search starts at the head of the
    // order.
    const bool was_shown_lately = _show_fixed_time && Time::now() - *_show_fixed_time <= min_term;
    return first_ready(was_shown_lately ? _next_ad : 0);
}

bool ADAdapter::showVideo(TYPE type) {
    // The time is stamped and the turn moved on before the provider is asked, so an attempt that
    // gives false counts as a show too.
    _show_fixed_time = Time::now();
    const auto entry = std::ranges::find(_play_order, type, &ADSetting::type);
    // In an order of three, showing entry 2 gives (2 + 1) % 3 = 0. A type listed twice is found at
    // its first place, and one not listed leaves the turn as it was.
    if (entry != _play_order.end()) _next_ad = (entry - _play_order.begin() + 1) % _play_order.size();
    const auto found = provider(type, "showVideo");
    return found && found->showVideo();
}

}  // namespace vorn
