/*
 * Sets up the device's notification channels once, tells the service when the game gains or loses
 * focus, and applies the stored mute option. Platform() is the gate to the service and throws
 * until Initialize has been called.
 */
#include "game/services/notifications/notification_manager.h"

#include "engine/platform/services/services.h"
#include "game/services/saves/file_io.h"

namespace vorn {

REGISTER_COMPONENT(NotificationManager)

void NotificationManager::Initialize(std::span<const NotificationService::Channel> channels) {
    // The flag is raised first because Platform(), used below, demands it. A second call throws
    // before it changes anything.
    if (std::exchange(is_initialized_, true)) throw Fault("NotificationsManager already initialized.");
    if (!channels.empty()) default_channel_ = channels.front().id;
    for (const auto& channel : channels) Platform().register_channel(channel);
    Platform().set_listener(Callback<void(const Notification&)>(this, &NotificationManager::OnNotificationReceived));
    // The game is already running at this point, so the service is told without waiting for a
    // focus change.
    OnForegrounding();
}

NotificationService& NotificationManager::Platform() const {
    require_initialized();
    return Services::notifications();
}

NotificationManager::Notification NotificationManager::CreateNotification() const {
    require_initialized();
    return {.channel = default_channel_};
}

void NotificationManager::require_initialized() const {
    if (!is_initialized_) throw Fault("Must call Initialize() first.");
}

void NotificationManager::MuteNotice(bool on) {
    _mute_notice = on;
    FileIO::SetBool(MUTE_NOTICE, on);
    if (!on) return;
    // Both calls go through Platform(), so turning the mute on needs Initialize to have run.
    // Turning it off returns earlier and does not.
    CancelAllNotifications();
    DismissAllNotifications();
}

void NotificationManager::LoadOptionsFromDisk() { _mute_notice = FileIO::GetBool(MUTE_NOTICE, false); }

std::chrono::local_seconds NotificationManager::local_now() {
    using namespace std::chrono;
    const LocalTime now = WallClock::local(WallClock::now_ms());
    return local_days(year(now.year) / now.month / now.day) + hours(now.hour) + minutes(now.minute) +
           seconds(now.second);
}

void NotificationManager::on_focus_change(bool has_focus) {
    // While muted, the service is not told of focus changes either.
    if (!is_initialized_ || _mute_notice) return;
    has_focus ? OnForegrounding() : OnBackgrounding();
}

void NotificationManager::on_destroy() {
    // The listener is bound to this component and must not outlive it.
    if (is_initialized_) Platform().set_listener(nullptr);
}

}  // namespace vorn
