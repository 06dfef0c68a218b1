#pragma once

#include "game/services/adverts/adverties.h"

namespace vorn {

/// Holds one provider of each type and lets the ready ones take turns.
class ADAdapter : public Component {
    COMPONENT(ADAdapter, Component)

    using TYPE = ADSetting::TYPE;

    static constexpr std::string_view LOG_TAG = "ADAdapter";

    /// Made at first use.
    static Ref<ADAdapter> Instance();

    void setRewardAdmob(std::string game_id, std::string placement_id, bool debug_mode);
    void setRewardAdmob_TestDevice(std::string test_device_id);
    void setZentuADS(std::string game_id, std::string placement_id, bool debug_mode);
    void setADColony(std::string app_id, std::string zone_id);
    void setVungle(std::string app_id, std::string placement_id);

    /// Each tells whether this build has that provider.
    bool initRewardAdmob();
    bool initZentuAD();
    bool initSim() { return leave_empty(TYPE::SIM); }
    bool initTapjoy() { return leave_empty(TYPE::TAPJOY); }
    bool initADColony() { return leave_empty(TYPE::AD_COLONY); }
    bool initVungle() { return leave_empty(TYPE::VUNGLE); }

    bool setShowVideoFinishedCallback(TYPE type, Adverties::delegateVideoFinished callback);
    void InputPlayOrder(TYPE type, ADSetting::PlayType play_type) { _play_order.push_back({type, play_type}); }

    bool isReadyVideo(TYPE type) const;
    /// These give the provider to show next, or UNKNOWN.
    TYPE isReadyVideoByPlayType() const;
    /// The first ready one of the order, whatever its play type.
    TYPE isReadyVideoByOrder() const { return first_ready(0); }
    /// The same, but within `min_term` seconds of a show the search begins behind the provider that was shown.
    TYPE isReadyVideoByOrder(float min_term) const;
    bool showVideo(TYPE type);

private:
    template <class Provider>
    bool fill_slot(TYPE type, std::string_view object_name);
    bool leave_empty(TYPE type);
    Ref<Adverties> provider(TYPE type, std::string_view caller) const;
    /// The entries that are ready, going once round the order from `first`.
    std::vector<ADSetting> ready_entries(std::size_t first) const;
    TYPE first_ready(std::size_t first) const;

    static inline Ref<ADAdapter> _instance;

    std::array<Ref<Adverties>, to_int(TYPE::REWARD_ADMOB) + 1> slots_;
    std::vector<ADSetting> _play_order;
    std::size_t _next_ad = 0;
    std::optional<double> _show_fixed_time;
};

}  // namespace vorn
