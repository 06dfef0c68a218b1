#include "engine/platform/services/local_notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;
using Notification = NotificationService::Notification;

const std::string schedule_name = "notifications.json";

Json describe(const Notification& notification) {
    Json entry = {{"id", notification.id},
                  {"title", notification.title},
                  {"body", notification.body},
                  {"channel", notification.channel},
                  {"local_seconds", notification.delivery_time.time_since_epoch().count()},
                  {"small_icon", notification.small_icon},
                  {"large_icon", notification.large_icon},
                  {"shown", notification.is_shown}};
    if (notification.badge_number) entry["badge"] = *notification.badge_number;
    return entry;
}

Notification read_notification(const Json& entry) {
    using std::chrono::local_seconds, std::chrono::seconds;
    return {.id = entry.at("id"),
            .title = entry.at("title"),
            .body = entry.at("body"),
            .channel = entry.at("channel"),
            .delivery_time = local_seconds(seconds(entry.at("local_seconds").get<std::int64_t>())),
            .small_icon = entry.at("small_icon"),
            .large_icon = entry.at("large_icon"),
            .badge_number = entry.contains("badge") ? std::optional(entry["badge"].get<int>()) : std::nullopt,
            .is_shown = entry.at("shown")};
}

}  // namespace

LocalNotifications::LocalNotifications(AnswerQueue& answers, DocumentFolder& data) : answers_(answers), data_(data) {
    try {
        for (const Json& entry : Json::parse(data_.read(schedule_name).value_or(""))) {
            notifications_.push_back(read_notification(entry));
        }
    } catch (const Json::exception&) {
        // A missing or damaged schedule costs a reminder at most.
    }
}

std::optional<int> LocalNotifications::schedule(Notification notification) {
    if (behaviour != ServiceBehaviour::ok || !channels_.contains(notification.channel)) return std::nullopt;
    notification.id = 1;
    while (std::ranges::count(notifications_, notification.id, &Notification::id) > 0) ++notification.id;
    notifications_.push_back(notification);
    if (store()) return notification.id;
    notifications_.pop_back();
    return std::nullopt;
}

void LocalNotifications::set_foreground(bool is_foreground, std::chrono::local_seconds now) {
    if (!is_foreground) return;
    for (Notification& notification : notifications_) {
        if (notification.is_shown || notification.delivery_time > now) continue;
        notification.is_shown = true;
        store();
        answers_.post(listener_, notification);
    }
}

void LocalNotifications::remove(bool is_shown, std::optional<int> id) {
    const auto matches = [&](const Notification& notification) {
        return notification.is_shown == is_shown && (!id || notification.id == *id);
    };
    if (std::erase_if(notifications_, matches) > 0) store();
}

bool LocalNotifications::store() {
    Json entries = Json::array();
    for (const Notification& notification : notifications_) entries.push_back(describe(notification));
    return data_.write(schedule_name, entries.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine
