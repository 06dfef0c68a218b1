#pragma once

#include "game/services/notifications/notification_manager.h"

namespace vorn {

/// Schedules one reminder to play when the player leaves, and takes it back when they return.
class VornNoti : public NotificationManager {
    COMPONENT(VornNoti, NotificationManager)

    struct Info {
        std::vector<TextTag> title_tag;
        std::vector<TextTag> content_tag;
        std::string small_icon;
        std::string large_icon;
        FIELDS(title_tag, content_tag, small_icon, large_icon)

        std::string GetRandomTitle() const;
        std::string GetRandomContent() const;
    };

    static constexpr std::string_view DISK_KEY_PLAY_NOTI = "vorn_noti_play";
    // Hours of the local day.
    static constexpr int noti_Morning = 10;
    static constexpr int noti_before_Lunch = 12;
    static constexpr int noti_after_Lunch = 13;
    static constexpr int noti_Afternoon = 19;
    static constexpr int noti_Night = 21;

    /// The channel's id, name and description.
    std::array<std::string, 3> ChannelId_play{"vorn_channel_play", "Default Game Channel", "Play notifications"};
    Info noti_play_info;
    FIELDS(ChannelId_play, noti_play_info)

    static Ref<VornNoti> GetAlreadyExit() { return Scene::find<VornNoti>(); }
    /// The one that exists, or else a copy of the template when there is one.
    static Ref<VornNoti> make_once(Ref<VornNoti> noti_template);
    /// When to remind a player who leaves at `now`: on a weekday evening, or at the weekend about the same hour.
    static std::chrono::local_seconds reminder_time(std::chrono::local_seconds now);

    void MuteNotice(bool on) override;
    bool sendNoti_Play();
    void cancelNoti_Play(bool dismiss_all, bool cancel_all);
    /// The service's id for it. An empty `channelId` is the default channel.
    std::optional<int> SendNotification(std::string title, std::string body, std::chrono::local_seconds deliveryTime,
                                        std::string smallIcon, std::string largeIcon,
                                        std::optional<int> badgeNumber = std::nullopt, std::string channelId = {});

private:
    void on_start() override;
    void OnForegrounding() override;
    void OnBackgrounding() override;
    void cancel_stored_reminder();
};

}  // namespace vorn
