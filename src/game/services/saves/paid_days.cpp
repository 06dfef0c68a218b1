#include "game/services/saves/paid_days.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/storage/prefs.h"

namespace vorn {
namespace {

constexpr double day_ms = 86'400'000.0;
/// A clock beyond this many days either way reads as this day: far beyond the years that a date can name, and still
/// exact as a whole number. Such clocks share a day, which then pays once for all of them.
constexpr double furthest_day = 1e15;

std::int64_t day_of(double unix_ms) {
    const double day = std::floor(unix_ms / day_ms);
    return static_cast<std::int64_t>(std::isnan(day) ? -furthest_day : std::clamp(day, -furthest_day, furthest_day));
}

constexpr double year_1 = -62'135'596'800'000.0, last_of_9999 = 253'402'300'799'999.0;

/// A time that the loaders and the cloud copy read as a date: the nearest one. An end of the dates stands for a clock
/// beyond them, whose own day the list holds.
double as_date(double unix_ms) { return std::isnan(unix_ms) ? 0.0 : std::clamp(unix_ms, year_1, last_of_9999); }
bool is_date_within(double unix_ms) { return unix_ms > year_1 && unix_ms < last_of_9999; }

}  // namespace

void PaidDays::load(double last_claim_ms) {
    _days.clear();
    const std::string text = Prefs::get_text(_key);
    for (const std::string_view field : split(text, ',')) {
        const auto day = parse_int64(field);
        if (day && !has_paid(*day) && _days.size() < kept) _days.push_back(*day);
    }
    if (last_claim_ms != 0.0 && is_date_within(last_claim_ms) && !has_paid(day_of(last_claim_ms))) {
        note(day_of(last_claim_ms));
    }
}

void PaidDays::note(std::int64_t day) {
    std::erase(_days, day);
    _days.insert(_days.begin(), day);
    if (_days.size() > kept) _days.resize(kept);
}

float PaidDays::seconds_to_wait() const {
    const double now = WallClock::now_ms();
    std::int64_t free_day = day_of(now);
    // The day before a claim waits too: a clock set back by a day still finds the day that paid.
    while (has_paid(free_day) || has_paid(free_day + 1)) ++free_day;
    if (free_day == day_of(now)) return 0.f;
    const double seconds = (static_cast<double>(free_day) * day_ms - now) / 1000.0;
    // Only a clock far beyond any date gets no sound number here; it waits a day's length, as no pay is due.
    return std::isfinite(seconds) && seconds > 0.0 ? static_cast<float>(seconds) : 86'400.f;
}

double PaidDays::pay_now() {
    const double now = WallClock::now_ms();
    note(day_of(now));
    Prefs::set_text(_key, fmt::to_string(fmt::join(_days, ",")));
    return as_date(now);
}

void PaidDays::forget() {
    _days.clear();
    Prefs::erase(_key);
}

}  // namespace vorn
