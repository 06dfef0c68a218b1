#pragma once

#include <functional>
#include <string>

namespace engine {

/// One provider of rewarded videos. A video is loaded for a placement and used up by being shown.
class AdvertService {
public:
    enum class Outcome { failed, skipped, finished };

    struct Setup {
        std::string app_id;
        bool is_test_mode = false;
        std::string test_device;
    };

    virtual ~AdvertService() = default;

    virtual void start(Setup setup) = 0;
    virtual bool is_started() const = 0;
    virtual void load(const std::string& placement, std::function<void(bool is_loaded)> done) = 0;
    virtual bool is_ready(const std::string& placement) const = 0;
    virtual void show(const std::string& placement, std::function<void(Outcome)> done) = 0;
};

}  // namespace engine
