/*
 * Leaving the game picks a random title and body, works out a delivery time from the local clock,
 * hands the notification to the platform and keeps the returned id under one preference key.
 * Returning to the game or changing the mute setting reads that id back, cancels the notification
 * and erases the key. The channel must be set up in on_start first, because cancelNoti_Play only
 * logs an error until Initialized() holds.
 */
#include "game/services/notifications/vorn_noti.h"

#include "engine/storage/prefs.h"
#include "game/foundation/util/array_util.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornNoti)

std::string VornNoti::Info::GetRandomTitle() const { return localized(random_element<ShowRng>(title_tag)); }
std::string VornNoti::Info::GetRandomContent() const { return localized(random_element<ShowRng>(content_tag)); }

Ref<VornNoti> VornNoti::make_once(Ref<VornNoti> noti_template) {
    // With neither an existing object nor a template this returns null.
    if (const auto existing = GetAlreadyExit(); existing || !noti_template) return existing;
    const auto made = instantiate(noti_template);
    made->object().set_active(true);
    return made;
}

void VornNoti::on_start() {
    using Channel = NotificationService::Channel;
    // The object has to outlive scene changes, or the foreground and background calls would stop
    // reaching it.
    object().keep_across_scenes();
    // The span passed below points at this local, so it is valid only during the Initialize call.
    const Channel channel{.id = ChannelId_play[0],
                          .name = ChannelId_play[1],
                          .description = ChannelId_play[2],
                          .importance = Channel::Importance::high,
                          .lock_screen_visibility = Channel::Visibility::everyone,
                          .shows_badge = true,
                          .vibrates = true};
    Initialize(std::span(&channel, 1));
}

// The result falls on a later calendar day than `now`. Sunday to Tuesday lead to 19:00 two days
// on, Wednesday to Saturday 19:00 and Thursday to Saturday 10:00.
std::chrono::local_seconds VornNoti::reminder_time(std::chrono::local_seconds now) {
    using namespace std::chrono;
    const local_days today = floor<days>(now);
    const weekday day(today);
    const auto hour = floor<hours>(now - today).count();
    // Local time carries no zone, so adding hours to midnight gives that clock hour even when
    // daylight saving changes in between.
    const auto at = [&](int days_ahead, int at_hour) -> local_seconds {
        return today + days(days_ahead) + hours(at_hour);
    };

    if (day == Wednesday) return at(3, noti_Afternoon);
    if (day == Thursday) return at(2, noti_Morning);
    if (day != Friday && day != Saturday) return at(2, noti_Afternoon);
    // From here on it is Friday or Saturday. Leaving on Friday at 11:30 gives Saturday 10:00, and
    // at 12:30 Saturday 13:00.
    if (hour < noti_before_Lunch) return at(1, noti_Morning);
    if (hour < noti_after_Lunch) return at(1, noti_after_Lunch);
    // The hour is rounded down, so 21:59 still counts as 21 and gives 21:59 the next day. From
    // 22:00, Friday leads to Saturday 21:00 and Saturday to Tuesday 19:00.
    if (hour <= noti_Night) return now + days(1);
    return day == Friday ? at(1, noti_Night) : at(3, noti_Afternoon);
}

void VornNoti::OnForegrounding() {
    NotificationManager::OnForegrounding();
    cancelNoti_Play(true, true);
}

void VornNoti::OnBackgrounding() {
    NotificationManager::OnBackgrounding();
    sendNoti_Play();
}

void VornNoti::MuteNotice(bool on) {
    NotificationManager::MuteNotice(on);
    // This runs for both values of `on`, so unmuting drops a waiting reminder too.
    cancel_stored_reminder();
}

bool VornNoti::sendNoti_Play() {
    std::string title = noti_play_info.GetRandomTitle();
    std::string body = noti_play_info.GetRandomContent();
    const auto id = SendNotification(std::move(title), std::move(body), reminder_time(local_now()),
                                     noti_play_info.small_icon, noti_play_info.large_icon);
    // When scheduling yields no id, the key is left as it was.
    if (id) Prefs::set_int(DISK_KEY_PLAY_NOTI, *id);
    return id.has_value();
}

void VornNoti::cancelNoti_Play(bool dismiss_all, bool cancel_all) {
    if (!Initialized()) return Log::error("[ISSUE] cancelNoti_Play: Must call Initialize() first.");
    if (dismiss_all) DismissAllNotifications();
    if (cancel_all) CancelAllNotifications();
    cancel_stored_reminder();
}

void VornNoti::cancel_stored_reminder() {
    if (const auto id = Prefs::find_int(DISK_KEY_PLAY_NOTI)) CancelNotification(*id);
    // Erasing the key keeps a later call from cancelling the same id again.
    Prefs::erase(DISK_KEY_PLAY_NOTI);
}

std::optional<int> VornNoti::SendNotification(std::string title, std::string body,
                                              std::chrono::local_seconds deliveryTime, std::string smallIcon,
                                              std::string largeIcon, std::optional<int> badgeNumber,
                                              std::string channelId) {
    Notification notification = CreateNotification();
    notification.title = std::move(title);
    notification.body = std::move(body);
    // An empty id leaves the channel that CreateNotification chose.
    if (!channelId.empty()) notification.channel = std::move(channelId);
    notification.delivery_time = deliveryTime;
    notification.small_icon = std::move(smallIcon);
    notification.large_icon = std::move(largeIcon);
    notification.badge_number = badgeNumber;
    return Platform().schedule(std::move(notification));
}

}  // namespace vorn
