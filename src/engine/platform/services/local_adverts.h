#pragma once

#include <optional>
#include <set>

#include "engine/platform/services/advert_service.h"
#include "engine/platform/services/answer_queue.h"

namespace engine {

/// Stands in for a video: it is up for a few seconds and can be closed early. The providers share one.
class Placard {
public:
    static constexpr float duration = 3.f;  // seconds

    explicit Placard(AnswerQueue& answers) : answers_(answers) {}

    /// Empty while no placard is up.
    std::optional<float> seconds_left() const { return seconds_left_; }
    /// The player gives up the reward.
    void close_early() { finish(AdvertService::Outcome::skipped); }

    void put_up(std::function<void(AdvertService::Outcome)> done);
    void advance(float seconds);

private:
    void finish(AdvertService::Outcome outcome);

    AnswerQueue& answers_;
    std::optional<float> seconds_left_;
    std::function<void(AdvertService::Outcome)> done_;
};

/// A provider whose every video is the placard.
class LocalAdverts final : public AdvertService {
public:
    ServiceBehaviour behaviour = ServiceBehaviour::ok;

    LocalAdverts(AnswerQueue& answers, Placard& placard) : answers_(answers), placard_(placard) {}

    void start(Setup) override { is_started_ = true; }
    bool is_started() const override { return is_started_; }
    void load(const std::string& placement, std::function<void(bool is_loaded)> done) override;
    bool is_ready(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(Outcome)> done) override;

private:
    AnswerQueue& answers_;
    Placard& placard_;
    bool is_started_ = false;
    std::set<std::string> loaded_placements_;
};

}  // namespace engine
