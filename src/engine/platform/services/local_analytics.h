#pragma once

#include <deque>
#include <filesystem>

#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/answer_queue.h"

namespace engine {

/// Appends one JSON line per event to a file. A full file replaces its predecessor, so two files is all there ever is.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::size_t file_size_limit = 256 << 10;  // bytes

    ServiceBehaviour behaviour = ServiceBehaviour::ok;

    /// With an empty path, only `recent_lines` are kept.
    LocalAnalytics(AnswerQueue& answers, std::filesystem::path file) : answers_(answers), file_(std::move(file)) {}

    /// The last lines of this run, oldest first.
    const std::deque<std::string>& recent_lines() const { return recent_lines_; }

    void check_readiness(std::function<void(Status)> done) override;
    void set_collecting(bool is_on) override { is_collecting_ = is_on; }
    void set_user_property(const std::string& name, const std::string& value) override;
    void log_event(const std::string& name, const Parameters& parameters) override;

private:
    void record(std::string_view kind, const std::string& name, const Parameters& parameters);
    void append_to_file(const std::string& line);

    AnswerQueue& answers_;
    std::filesystem::path file_;
    bool is_collecting_ = false;
    std::deque<std::string> recent_lines_;
};

}  // namespace engine
