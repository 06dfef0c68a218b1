#pragma once

#include <set>

#include "engine/platform/services/answer_queue.h"
#include "engine/platform/services/document_folder.h"
#include "engine/platform/services/notification_service.h"

namespace engine {

/// Keeps the schedule in a file of the data folder.
class LocalNotifications final : public NotificationService {
public:
    ServiceBehaviour behaviour = ServiceBehaviour::ok;

    LocalNotifications(AnswerQueue& answers, DocumentFolder& data);

    void register_channel(Channel channel) override { channels_.insert(channel.id); }
    std::optional<int> schedule(Notification notification) override;
    void cancel(int id) override { remove(false, id); }
    void cancel_all() override { remove(false, std::nullopt); }
    void dismiss(int id) override { remove(true, id); }
    void dismiss_all() override { remove(true, std::nullopt); }
    const std::vector<Notification>& notifications() const override { return notifications_; }
    void set_foreground(bool is_foreground, std::chrono::local_seconds now) override;
    void set_listener(std::function<void(const Notification&)> listener) override { listener_ = std::move(listener); }

private:
    void remove(bool is_shown, std::optional<int> id);
    bool store();

    AnswerQueue& answers_;
    DocumentFolder& data_;
    std::set<std::string> channels_;
    std::vector<Notification> notifications_;
    std::function<void(const Notification&)> listener_;
};

}  // namespace engine
