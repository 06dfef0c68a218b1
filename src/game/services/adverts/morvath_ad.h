#pragma once

#include "game/foundation/defs/qv_def.h"
#include "game/services/adverts/adverties.h"

namespace vorn {

/// Sets the providers up and shows the next one's video.
class AD : public Component {
    COMPONENT(AD, Component)

    void SetVideos();
    void SetDefaultOrder();
    /// The game shows no banners.
    void SetAdmobBanner() {}

    /// `priority` goes first when it is ready; UNKNOWN leaves the choice to the play order.
    bool IsReadyVideo(ADSetting::TYPE priority);
    bool ShowVideo(ADSetting::TYPE priority);
    ADSetting::TYPE cur_video_type() const { return _ready_type; }

private:
    virtual void successShowVideo() = 0;
    virtual void failShowVideo() = 0;
    void callbackVideoFinish(ADSetting::TYPE type, bool is_success);

    ADSetting::TYPE _ready_type = ADSetting::TYPE::UNKNOWN;
};

/// The game's way to a rewarded video: it holds the screen and the music meanwhile, and tells of a failure.
class MorvathAD : public AD {
    COMPONENT(MorvathAD, AD)

    using finishVideoSuccess = Callback<void()>;
    using finishVideoFail = Callback<void()>;

    float _FORCE_SHOW_TERM = 0.f;              // seconds between an advert and a forced one; 0 is never
    QvDef::NEED_STAGE_CLEAR need_stage_clear;  // nothing is forced before this stage is cleared
    FIELDS(_FORCE_SHOW_TERM, need_stage_clear)

    void Init();
    /// Exactly one of the two callbacks runs; either may be empty.
    void TryToShowADvideo(finishVideoSuccess success, finishVideoFail fail = nullptr,
                          ADSetting::TYPE priority = ADSetting::TYPE::UNKNOWN);
    bool IsForceShowTime() const;

private:
    void successShowVideo() override;
    void failShowVideo() override;
    void finishedAction();

    bool _init_done = false;
    finishVideoSuccess callback_success_video_finish;
    finishVideoFail callback_fail_video_finish;
    double _last_show_ad_time = 0.0;
    double _last_finish_ad_time = 0.0;
};

}  // namespace vorn
