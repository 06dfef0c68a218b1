#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Named events about how the game is played. Nothing is recorded until collection is switched on.
class AnalyticsService {
public:
    enum class Status { available = 0, unavailable = 7 };
    using Parameters = std::map<std::string, std::variant<std::string, int>>;

    virtual ~AnalyticsService() = default;

    virtual void check_readiness(std::function<void(Status)> done) = 0;
    virtual void set_collecting(bool is_on) = 0;
    virtual void set_user_property(const std::string& name, const std::string& value) = 0;
    virtual void log_event(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace engine
