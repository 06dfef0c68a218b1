#pragma once

#include "game/prelude.h"

namespace vorn {

/// The UTC days on which a reward that pays once a day has paid: the last few claims, the latest first, kept under a
/// key of their own beside the key that holds the time of the last claim. A day on the list never pays again, wherever
/// the clock goes in between, and neither does the day before one. docs/robustness.md says the rule.
class PaidDays {
public:
    /// Claims remembered; an older one is forgotten.
    static constexpr std::size_t kept = 7;

    explicit PaidDays(std::string key) : _key(std::move(key)) {}

    /// Reads the list. `last_claim_ms` is the time that the claim's own key holds, 0 for none: a save from before the
    /// list, or one whose time came from elsewhere, still counts its day.
    void load(double last_claim_ms);
    /// Seconds until the clock reaches a day that may pay; 0 on such a day.
    float seconds_to_wait() const;
    /// Notes today and stores the list; answers the time to store as the last claim's, which is a date however the
    /// clock reads.
    double pay_now();
    void forget();

    const std::vector<std::int64_t>& days() const { return _days; }

private:
    bool has_paid(std::int64_t day) const { return std::ranges::find(_days, day) != _days.end(); }
    void note(std::int64_t day);

    std::string _key;
    std::vector<std::int64_t> _days;  // the latest claim first
};

}  // namespace vorn
