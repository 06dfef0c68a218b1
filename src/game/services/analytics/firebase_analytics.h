/*
 * Offers the game's analytics events as static functions, so callers need no object and share one
 * readiness state. Events without parameters, with a stage and with other values all end in the
 * private send(). StartFirebase() has to be called, and its answer has to arrive, before anything
 * is passed on.
 */
#pragma once

#include "engine/platform/services/analytics_service.h"
#include "game/prelude.h"

namespace vorn {

/// The game's analytics events. Until the service has said that it is ready, they are dropped.
class FireBase_Analytics {
public:
    static constexpr std::string_view player_revival = "player_revival";
    static constexpr std::string_view delete_death_buff = "delete_death_buff";
    static constexpr std::string_view cloud_save = "cloud_save";
    static constexpr std::string_view cloud_load = "cloud_load";
    // The name sent is "pass_GC", which differs from the constant's own name.
    static constexpr std::string_view pass_game_center = "pass_GC";

    static void StartFirebase();

    static void SetUser(std::string_view stage_name);
    static void Log(std::string_view event_name) { send(event_name, {}); }
    // The place itself becomes the event name: TryAD("shop") logs an event called "shop" without
    // parameters.
    static void TryAD(std::string_view where_name) { send(where_name, {}); }
    // The stage events differ only in name; the stage travels in a parameter called "stage".
    static void startStage(std::string_view stage_name) { send_stage("start_stage", stage_name); }
    static void failedStage(std::string_view stage_name) { send_stage("failed_stage", stage_name); }
    static void PlayerDeathNow(std::string_view stage_name) { send_stage("player_death", stage_name); }
    static void SkillLevelUp(std::string_view skill_name, int level);
    static void StartWeaponInfo();
    static void AnalyticsReview(bool is_did);
    static void AnalyticsAD_reward(std::string_view wealth_name, int value);

private:
    static void InitializeFirebase();
    static void send(std::string_view event_name, const AnalyticsService::Parameters& parameters);
    static void send_stage(std::string_view event_name, std::string_view stage_name);

    static inline AnalyticsService::Status dependencyStatus = AnalyticsService::Status::unavailable;
    // Set by InitializeFirebase() and not lowered again in this class.
    static inline bool firebaseInitialized = false;
};

}  // namespace vorn
