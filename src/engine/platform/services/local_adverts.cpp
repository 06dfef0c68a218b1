#include "engine/platform/services/local_adverts.h"

namespace engine {

void Placard::put_up(std::function<void(AdvertService::Outcome)> done) {
    if (seconds_left_) return answers_.post(std::move(done), AdvertService::Outcome::failed);
    seconds_left_ = duration;
    done_ = std::move(done);
}

void Placard::advance(float seconds) {
    if (!seconds_left_) return;
    *seconds_left_ -= seconds;
    if (*seconds_left_ <= 0.f) finish(AdvertService::Outcome::finished);
}

void Placard::finish(AdvertService::Outcome outcome) {
    seconds_left_.reset();
    answers_.post(std::exchange(done_, nullptr), outcome);
}

void LocalAdverts::load(const std::string& placement, std::function<void(bool is_loaded)> done) {
    if (behaviour == ServiceBehaviour::silent) return;
    const bool is_loaded = is_started_ && behaviour == ServiceBehaviour::ok;
    if (is_loaded) loaded_placements_.insert(placement);
    answers_.post(std::move(done), is_loaded);
}

bool LocalAdverts::is_ready(const std::string& placement) const {
    return behaviour != ServiceBehaviour::silent && loaded_placements_.contains(placement);
}

void LocalAdverts::show(const std::string& placement, std::function<void(Outcome)> done) {
    if (behaviour == ServiceBehaviour::silent) return;
    const bool was_loaded = loaded_placements_.erase(placement) > 0;
    if (was_loaded && behaviour == ServiceBehaviour::ok) return placard_.put_up(std::move(done));
    answers_.post(std::move(done), Outcome::failed);
}

}  // namespace engine
