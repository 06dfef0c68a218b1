#pragma once

#include "engine/platform/services/advert_service.h"
#include "game/services/adverts/adverties.h"

namespace vorn {

/// The first provider. It asks for a video at the start and after each one, so a failed load is its last.
class ADRewardAdmob : public Adverties {
    COMPONENT(ADRewardAdmob, Adverties)

    static constexpr std::string_view LOG_TAG = "ADRewardAdmob";

    /// For test videos, the ids of the settings "adverts.first.test_app" and "adverts.first.test_unit" are used.
    static void setInfo(std::string game_id, std::string unit_id, bool show_test_video);
    static void SetTestDevice(std::string test_device_id) { _test_device_id = std::move(test_device_id); }

    bool init() override;
    bool showVideo() override;
    bool isReadyVideo() const override;

private:
    void on_update() override;
    void RequestRewardBasedVideo();
    void on_video_closed(AdvertService::Outcome outcome);

    static inline std::string _game_id;
    static inline std::string _unit_id;
    static inline bool _show_test_video = false;
    static inline std::string _test_device_id;

    bool _is_ad_closed = false;
    bool _is_reward_now = false;
};

/// The second provider. It keeps a video loaded, and tries again after a failed load.
class ADZentu : public Adverties {
    COMPONENT(ADZentu, Adverties)

    static constexpr std::string_view LOG_TAG = "ADZentu";

    static void setInfo(std::string game_id, std::string placement_id, bool show_test_video);

    bool init() override;
    bool showVideo() override;
    bool isReadyVideo() const override;

private:
    Routine keep_loaded();
    void AdCallbackhandler(AdvertService::Outcome outcome);

    static inline std::string _game_id;
    static inline std::string _placement_id;
    static inline bool _show_test_video = false;
};

/// Pretends to be a provider: slow, and now and then failing.
class ADSim : public Adverties {
    COMPONENT(ADSim, Adverties)

    bool _sim_result = true;  // whether videos load, and how they end when that is not drawn
    bool _sim_video_finish_random_result = true;
    FIELDS(_sim_result, _sim_video_finish_random_result)

    static float getRandomWaitTick() { return Rng::real(0.3f, 1.f); }

    bool init() override;
    bool showVideo() override;
    bool isReadyVideo() const override { return _is_connected && is_video_ready_; }

private:
    Routine connect();
    Routine request_video();
    Routine play_video();

    bool _is_connected = false;
    bool is_video_ready_ = false;
};

/// Holds the place of a provider that this build is not linked with: it never has a video.
class StandByProvider : public Adverties {
    COMPONENT(StandByProvider, Adverties)

    bool init() override { return false; }
    bool showVideo() override { return false; }
    bool isReadyVideo() const override { return false; }
};

class ADColony : public StandByProvider {
    COMPONENT(ADColony, StandByProvider)

    static inline std::string app_id;
    static inline std::string zone_id;
};

class ADVungle : public StandByProvider {
    COMPONENT(ADVungle, StandByProvider)

    static inline std::string app_id;
    static inline std::string placement_id;
};

class ADTabjoy : public StandByProvider {
    COMPONENT(ADTabjoy, StandByProvider)

    void connect() {}
};

/// The ids for banner adverts, which the game does not show.
class ADmob : public Component {
    COMPONENT(ADmob, Component)

    static constexpr std::string_view LOG_TAG = "bannerAdmob";

    static inline std::string app_id;
    static inline std::string banner_unit_id;
    static inline std::string interstitial_unit_id;
    static inline std::string test_device_id;
    static inline bool is_test = false;

    static void SetTestDevice(std::string device_id) { test_device_id = std::move(device_id); }
};

class AdmobAdapter : public Component {
    COMPONENT(AdmobAdapter, Component)

    Ref<ADmob> banner;

    /// Made at first use.
    static Ref<AdmobAdapter> Instance();
};

}  // namespace vorn
