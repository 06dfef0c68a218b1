#pragma once

#include "engine/platform/services/notification_service.h"
#include "game/prelude.h"

namespace vorn {

/// The game's use of the device's notifications, with the option that mutes them. Creating, cancelling or dismissing
/// before `Initialize`, or initialising twice, is a Fault.
class NotificationManager : public Component {
    COMPONENT(NotificationManager, Component)

    using Notification = NotificationService::Notification;

    static constexpr std::string_view MUTE_NOTICE = "[MuteNotice]";

    bool Initialized() const { return is_initialized_; }
    /// The first channel becomes the default one.
    void Initialize(std::span<const NotificationService::Channel> channels);

    /// On the default channel.
    Notification CreateNotification() const;
    void CancelNotification(int notificationId) { Platform().cancel(notificationId); }
    void CancelAllNotifications() { Platform().cancel_all(); }
    void DismissNotification(int notificationId) { Platform().dismiss(notificationId); }
    void DismissAllNotifications() { Platform().dismiss_all(); }

    bool mute_notice() const { return _mute_notice; }
    virtual void MuteNotice(bool on);

protected:
    static std::chrono::local_seconds local_now();

    NotificationService& Platform() const;
    virtual void OnForegrounding() { Platform().set_foreground(true, local_now()); }
    virtual void OnBackgrounding() { Platform().set_foreground(false, local_now()); }

private:
    void on_create() override { LoadOptionsFromDisk(); }
    void on_focus_change(bool has_focus) override;
    void on_destroy() override;

    void require_initialized() const;
    void LoadOptionsFromDisk();
    /// One that comes due while the game runs is of no interest.
    void OnNotificationReceived(const Notification&) {}

    bool _mute_notice = false;
    bool is_initialized_ = false;
    std::string default_channel_;
};

}  // namespace vorn
