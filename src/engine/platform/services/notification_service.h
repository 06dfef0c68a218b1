#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Notifications that the device shows while the game is not in front.
class NotificationService {
public:
    struct Channel {
        enum class Importance { none, low, normal, high };
        enum class Visibility { secret, hidden_content, everyone };

        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::normal;
        Visibility lock_screen_visibility = Visibility::everyone;
        bool bypasses_do_not_disturb = false;
        bool shows_badge = false;
        bool shows_lights = false;
        bool vibrates = false;
        std::vector<std::int64_t> vibration_pattern;
    };
    struct Notification {
        int id = 0;  ///< given by `schedule`
        std::string title;
        std::string body;
        std::string channel;
        std::chrono::local_seconds delivery_time{};
        std::string small_icon;
        std::string large_icon;
        std::optional<int> badge_number;
        bool is_shown = false;  ///< its time has come, and it has not been dismissed
    };

    virtual ~NotificationService() = default;

    virtual void register_channel(Channel channel) = 0;
    /// The id that cancels or dismisses it; empty when its channel is unknown or it cannot be kept.
    virtual std::optional<int> schedule(Notification notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancel_all() = 0;
    virtual void dismiss(int id) = 0;
    virtual void dismiss_all() = 0;
    /// Scheduled and shown ones, oldest first.
    virtual const std::vector<Notification>& notifications() const = 0;

    /// Tells the service that the game came to the front or left it.
    virtual void set_foreground(bool is_foreground, std::chrono::local_seconds now) = 0;
    /// The listener hears of each notification that came due, once the game is in front.
    virtual void set_listener(std::function<void(const Notification&)> listener) = 0;
};

}  // namespace engine
