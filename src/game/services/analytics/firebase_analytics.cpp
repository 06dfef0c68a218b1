/*
 * Turns game events into calls on the analytics service. StartFirebase() asks whether the service
 * is ready, and a good answer leads to InitializeFirebase(), which opens the gate. The event
 * methods build their parameters and pass them to send(), which checks that gate.
 */
#include "game/services/analytics/firebase_analytics.h"

#include "engine/platform/services/services.h"
#include "game/foundation/hub/dont_destroy_res.h"

namespace vorn {

void FireBase_Analytics::StartFirebase() {
    Services::analytics().check_readiness([](AnalyticsService::Status status) {
        dependencyStatus = status;
        // With any other status the flag stays false, so later events are dropped.
        if (status == AnalyticsService::Status::available) return InitializeFirebase();
        Log::error("The analytics service is not available: {}", to_int(dependencyStatus));
    });
}

void FireBase_Analytics::InitializeFirebase() {
    // Collecting is switched on before the flag lets the first event through.
    Services::analytics().set_collecting(true);
    firebaseInitialized = true;
}

void FireBase_Analytics::SetUser(std::string_view stage_name) {
    // A stage name given before the service is ready is not kept, so it has to be set again later.
    if (firebaseInitialized) Services::analytics().set_user_property("STAGE", std::string(stage_name));
}

void FireBase_Analytics::SkillLevelUp(std::string_view skill_name, int level) {
    // Name and level share one parameter: "Fire" at level 3 is sent as "Fire 3".
    send("skill_level_up", {{"skill", fmt::format("{} {}", skill_name, level)}});
}

void FireBase_Analytics::StartWeaponInfo() {
    const auto hub = DontDestroyRes::Instance();
    // Without the hub, a weapon or a bullet item there is no event at all.
    if (!hub || !hub->equipped_weapon_item() || !hub->equipped_bullet_item()) return;
    const std::string weapon = enum_name(hub->equipped_weapon_item()->kind);
    // The suffix tells whether there is a current bullet: a kind named "Bow" gives "Bow Y" with
    // one and "Bow N" without.
    send("start_weapon", {{"weapon", weapon + (hub->DoYouHaveNoCurrentBullet() ? " N" : " Y")}});
}

void FireBase_Analytics::AnalyticsReview(bool is_did) { send("review", {{"bool", is_did ? "True" : "False"}}); }

void FireBase_Analytics::AnalyticsAD_reward(std::string_view wealth_name, int value) {
    send("earned_currency", {{"currency", std::string(wealth_name)}, {"value", value}});
}

void FireBase_Analytics::send(std::string_view event_name, const AnalyticsService::Parameters& parameters) {
    if (firebaseInitialized) Services::analytics().log_event(std::string(event_name), parameters);
}

void FireBase_Analytics::send_stage(std::string_view event_name, std::string_view stage_name) {
    send(event_name, {{"stage", std::string(stage_name)}});
}

}  // namespace vorn
