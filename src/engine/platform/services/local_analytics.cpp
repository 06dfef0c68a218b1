#include "engine/platform/services/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t recent_line_limit = 100;

}  // namespace

void LocalAnalytics::check_readiness(std::function<void(Status)> done) {
    if (behaviour == ServiceBehaviour::silent) return;
    answers_.post(std::move(done), behaviour == ServiceBehaviour::ok ? Status::available : Status::unavailable);
}

void LocalAnalytics::set_user_property(const std::string& name, const std::string& value) {
    record("property", name, {{"value", value}});
}

void LocalAnalytics::log_event(const std::string& name, const Parameters& parameters) {
    record("event", name, parameters);
}

void LocalAnalytics::record(std::string_view kind, const std::string& name, const Parameters& parameters) {
    if (!is_collecting_ || behaviour != ServiceBehaviour::ok) return;
    nlohmann::ordered_json entry = {{kind, name}};
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { entry[parameter.first] = value; }, parameter.second);
    }
    recent_lines_.push_back(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (recent_lines_.size() > recent_line_limit) recent_lines_.pop_front();
    if (!file_.empty()) append_to_file(recent_lines_.back());
}

void LocalAnalytics::append_to_file(const std::string& line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    if (!error && size + line.size() >= file_size_limit) std::filesystem::rename(file_, file_.string() + ".old", error);
    std::ofstream(file_, std::ios::app) << line << '\n';
}

}  // namespace engine
