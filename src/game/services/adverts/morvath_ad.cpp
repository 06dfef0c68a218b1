/*
 * Sets up two advert providers, picks a ready one and turns the end of its video into one of two
 * stored callbacks. TryToShowADvideo() stores the callbacks and starts the video; the adapter
 * later calls callbackVideoFinish(), which picks successShowVideo() or failShowVideo(). If no
 * video starts, failShowVideo() is called directly, so both routes share the same clean-up. Init()
 * has to come first, since it registers the finish callback and the play order.
 */
#include "game/services/adverts/morvath_ad.h"

#include "engine/platform/services/services.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/log_cat.h"
#include "game/screens/common/prompts.h"
#include "game/services/adverts/ad_adapter.h"
#include "game/stage/campaign/vorn_sector_manager.h"

namespace vorn {
namespace {

using Provider = ADSetting::TYPE;

void resume_music() { SoundManager::instance()->PlayRandomBGM_On(QvDef::BGM_TERM_MIN, QvDef::BGM_TERM_MAX); }

}  // namespace

REGISTER_COMPONENT(AD)
REGISTER_COMPONENT(MorvathAD)

void AD::SetVideos() {
    const auto adapter = ADAdapter::Instance();
    const Settings& settings = Services::settings();
    // The first provider is never put in test mode here, while the second follows the debug
    // switch.
    adapter->setRewardAdmob(settings.id("adverts.first.app"), settings.id("adverts.first.unit"), false);
    adapter->setZentuADS(settings.id("adverts.second.app"), settings.id("adverts.second.placement"),
                         LogCat::is_debug());
    for (const Provider provider : {Provider::REWARD_ADMOB, Provider::ZENTU_AD}) {
        adapter->setShowVideoFinishedCallback(provider, {this, &AD::callbackVideoFinish});
    }
}

void AD::SetDefaultOrder() {
    for (const Provider provider : {Provider::REWARD_ADMOB, Provider::ZENTU_AD}) {
        ADAdapter::Instance()->InputPlayOrder(provider, ADSetting::PlayType::Play_MoveOn_Next);
    }
}

// More than a query: it stores its choice in _ready_type, which ShowVideo() then plays. With
// ZENTU_AD as priority, that provider is chosen if it is ready; if not, the play order decides,
// and UNKNOWN from there means that nothing is ready.
bool AD::IsReadyVideo(Provider priority) {
    const auto adapter = ADAdapter::Instance();
    const bool is_priority_ready = priority != Provider::UNKNOWN && adapter->isReadyVideo(priority);
    _ready_type = is_priority_ready ? priority : adapter->isReadyVideoByPlayType();
    return _ready_type != Provider::UNKNOWN;
}

bool AD::ShowVideo(Provider priority) {
    // The order matters: IsReadyVideo() has to fill _ready_type before showVideo() reads it.
    return IsReadyVideo(priority) && ADAdapter::Instance()->showVideo(_ready_type);
}

void AD::callbackVideoFinish(Provider, bool is_success) { is_success ? successShowVideo() : failShowVideo(); }

void MorvathAD::Init() {
    // A repeated call does nothing, so the play order is not entered twice.
    if (std::exchange(_init_done, true)) return;
    SetVideos();
    SetDefaultOrder();
}

void MorvathAD::TryToShowADvideo(finishVideoSuccess success, finishVideoFail fail, Provider priority) {
    open_waiting_pop();
    // Stored before ShowVideo(), because the failure path below already calls one of them.
    callback_success_video_finish = success;
    callback_fail_video_finish = fail;
    if (!ShowVideo(priority)) return failShowVideo();
    // The music stops only once a video has been started.
    SoundManager::instance()->StopAllBGM();
}

bool MorvathAD::IsForceShowTime() const {
    // With a term of 60 and a last finish at 100, the answer is false at 159, and from 160 on the
    // stage decides. Failed attempts also set the finish time, so they restart the wait.
    if (_FORCE_SHOW_TERM < 0.001f || Time::now() - _last_finish_ad_time < _FORCE_SHOW_TERM) return false;
    return DontDestroyRes::Instance()->sector_manager->IsClear(need_stage_clear);
}

void MorvathAD::successShowVideo() {
    resume_music();
    _last_show_ad_time = _last_finish_ad_time = Time::now();
    // The caller's callback runs while the waiting pop is still open; finishedAction() closes it
    // afterwards.
    callback_success_video_finish.take()();
    finishedAction();
}

void MorvathAD::failShowVideo() {
    resume_music();
    _last_finish_ad_time = Time::now();
    callback_fail_video_finish();
    if (QvDef::CheckNetworkFail_ShowPop()) QvDef::ShowFailAD_pop();
    finishedAction();
}

void MorvathAD::finishedAction() { close_waiting_pop(); }

}  // namespace vorn
