#pragma once

#include "game/prelude.h"

namespace vorn {

/// One entry of the order in which the providers take turns.
struct ADSetting {
    ENUM(TYPE, UNKNOWN = -1, SIM, TAPJOY, ZENTU_AD, VUNGLE, AD_COLONY, REWARD_ADMOB);
    /// A NoOtherAds_Play provider is chosen only when no other is ready.
    ENUM(PlayType, None, Play_MoveOn_Next, NoOtherAds_Play);

    // The names of the providers' objects.
    static constexpr std::string_view GO_TAPJOY_NAME = "TAPJOY_INSTANCE";
    static constexpr std::string_view GO_SIM_NAME = "AD_SIM_INSTANCE";
    static constexpr std::string_view GO_ZENTU_AD = "ZENTU_AD_INSTANCE";
    static constexpr std::string_view GO_VUNGLE = "VUNGLE_INSTANCE";
    static constexpr std::string_view GO_AD_COLONY = "AD_COLONY_INSTANCE";
    static constexpr std::string_view GO_REWARD_ADMOB = "Reward_Admob_INSTANCE";

    TYPE type = TYPE::UNKNOWN;
    PlayType play_type = PlayType::None;
};

/// A provider of rewarded videos. Each video that it shows ends in exactly one finish.
class Adverties : public Component {
    COMPONENT(Adverties, Component)

    using delegateVideoFinished = Callback<void(ADSetting::TYPE, bool is_success)>;

    delegateVideoFinished callback_video_finished;

    ADSetting::TYPE type() const { return _type; }
    void setType(ADSetting::TYPE type) { _type = type; }

    virtual bool init() = 0;
    virtual bool showVideo() = 0;
    virtual bool isReadyVideo() const = 0;

protected:
    void VideoFinished(bool is_success) { callback_video_finished(_type, is_success); }

private:
    ADSetting::TYPE _type = ADSetting::TYPE::UNKNOWN;
};

}  // namespace vorn
