#pragma once

#include "game/prelude.h"

namespace vorn {

/// Logs the analytics event of the place and asks for a video.
void watch_advert(const std::string& event, Callback<void()> watched);
/// Asks the player first.
void offer_advert(const std::string& question, const std::string& event, Callback<void()> watched);
/// The daily gem for a video, or the time until the next one. `done` follows the pop of the reward or of the wait.
void offer_daily_gem(Callback<void()> done = {});

}  // namespace vorn
