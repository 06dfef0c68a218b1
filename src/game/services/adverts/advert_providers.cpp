/*
 * Connects the Adverties interface to two platform advert services and to a timer-driven
 * simulation. The ids and test switches are static, so setInfo() has to run before init(), which
 * hands them to the service and begins loading. showVideo() refuses unless a video is ready, and
 * the end of the video comes back later through VideoFinished() to the registered callback. The
 * simulation follows the same path with random waits and draws in place of a service.
 */
#include "game/services/adverts/advert_providers.h"

#include "engine/platform/services/services.h"
#include "game/services/lasting_object.h"

namespace vorn {
namespace {

using Outcome = AdvertService::Outcome;

constexpr float reload_check_seconds = 1.f;

AdvertService& first_service() { return Services::adverts(Services::AdvertProvider::first); }
AdvertService& second_service() { return Services::adverts(Services::AdvertProvider::second); }

}  // namespace

REGISTER_COMPONENT(Adverties)
REGISTER_COMPONENT(ADRewardAdmob)
REGISTER_COMPONENT(ADZentu)
REGISTER_COMPONENT(ADSim)
REGISTER_COMPONENT(StandByProvider)
REGISTER_COMPONENT(ADColony)
REGISTER_COMPONENT(ADVungle)
REGISTER_COMPONENT(ADTabjoy)
REGISTER_COMPONENT(ADmob)
REGISTER_COMPONENT(AdmobAdapter)

// ---- The first provider ----

void ADRewardAdmob::setInfo(std::string game_id, std::string unit_id, bool show_test_video) {
    // In test mode the ids passed in are ignored and the ones from the settings take their place.
    _show_test_video = show_test_video;
    _game_id = show_test_video ? Services::settings().id("adverts.first.test_app") : std::move(game_id);
    _unit_id = show_test_video ? Services::settings().id("adverts.first.test_unit") : std::move(unit_id);
}

bool ADRewardAdmob::init() {
    // The type is set first because VideoFinished() passes it on to tell the listener which
    // provider has ended.
    setType(ADSetting::TYPE::REWARD_ADMOB);
    // The test device id is read here, so SetTestDevice() has an effect on the service only when
    // it is called before init().
    first_service().start({.app_id = _game_id, .is_test_mode = _show_test_video, .test_device = _test_device_id});
    RequestRewardBasedVideo();
    return true;
}

void ADRewardAdmob::RequestRewardBasedVideo() {
    if (!_test_device_id.empty()) Log::warning("[_TEST_] This is test device!!!! <{}>", _test_device_id);
    first_service().load(_unit_id, [](bool is_loaded) { Log::info("{}> loaded: {}", LOG_TAG, is_loaded); });
}

bool ADRewardAdmob::isReadyVideo() const { return first_service().is_ready(_unit_id); }

bool ADRewardAdmob::showVideo() {
    // False means that no video was started, so no finish follows and the caller has to handle the
    // failure itself.
    if (!isReadyVideo()) return false;
    first_service().show(_unit_id, Callback<void(Outcome)>(this, &ADRewardAdmob::on_video_closed));
    return true;
}

// Only notes the result and asks for the next video; on_update() tells the listener. Any outcome
// but finished counts as no reward.
void ADRewardAdmob::on_video_closed(Outcome outcome) {
    _is_reward_now = outcome == Outcome::finished;
    _is_ad_closed = true;
    RequestRewardBasedVideo();
}

void ADRewardAdmob::on_update() {
    // Both flags are cleared before VideoFinished() runs, so one closing is reported once, even if
    // the listener starts another video at once.
    if (std::exchange(_is_ad_closed, false)) VideoFinished(std::exchange(_is_reward_now, false));
}

// ---- The second provider ----

void ADZentu::setInfo(std::string game_id, std::string placement_id, bool show_test_video) {
    _game_id = std::move(game_id);
    _placement_id = std::move(placement_id);
    _show_test_video = show_test_video;
}

bool ADZentu::init() {
    setType(ADSetting::TYPE::ZENTU_AD);
    // The service is started once. If it is already running, the current id and test switch are
    // not passed to it, but loading still begins below.
    if (second_service().is_started()) {
        Log::info("{}> already initialized", LOG_TAG);
    } else {
        second_service().start({.app_id = _game_id, .is_test_mode = _show_test_video});
    }
    start_routine(keep_loaded());
    return true;
}

// Runs without end and looks once per reload_check_seconds. The same check fetches the first
// video, replaces one that has been shown and repeats a failed load, so no result handler is
// needed.
Routine ADZentu::keep_loaded() {
    while (true) {
        if (!isReadyVideo()) second_service().load(_placement_id, nullptr);
        co_await wait_seconds(reload_check_seconds);
    }
}

bool ADZentu::isReadyVideo() const { return second_service().is_ready(_placement_id); }

bool ADZentu::showVideo() {
    if (!isReadyVideo()) return false;
    second_service().show(_placement_id, Callback<void(Outcome)>(this, &ADZentu::AdCallbackhandler));
    return true;
}

// Reports straight from the service's callback, without the wait for on_update() that
// ADRewardAdmob has.
void ADZentu::AdCallbackhandler(Outcome outcome) { VideoFinished(outcome == Outcome::finished); }

// ---- The simulated one ----

bool ADSim::init() {
    setType(ADSetting::TYPE::SIM);
    start_routine(connect());
    return true;
}

bool ADSim::showVideo() {
    if (!isReadyVideo()) return false;
    // Cleared before the routine starts, so a second call during playback returns false.
    is_video_ready_ = false;
    start_routine(play_video());
    return true;
}

// The first video can be ready after three waits of 0.3 to 1 second, one here and two in
// request_video(), so after about 0.9 to 3 seconds.
Routine ADSim::connect() {
    co_await wait_seconds(getRandomWaitTick());
    _is_connected = true;
    start_routine(request_video());
}

Routine ADSim::request_video() {
    co_await wait_seconds(getRandomWaitTick());
    co_await wait_seconds(getRandomWaitTick());
    // While _sim_result is false no video becomes ready, so showVideo() keeps returning false.
    is_video_ready_ = _sim_result;
}

Routine ADSim::play_video() {
    co_await wait_seconds(getRandomWaitTick());
    // With the random result on, a draw of 49 fails and one of 50 succeeds, so about 95 in 100
    // videos end well. Otherwise _sim_result decides.
    VideoFinished(_sim_video_finish_random_result ? Rng::integer(0, 1000) >= 50 : _sim_result);
    start_routine(request_video());
}

Ref<AdmobAdapter> AdmobAdapter::Instance() {
    static Ref<AdmobAdapter> instance;
    return find_or_make_lasting(instance);
}

}  // namespace vorn
