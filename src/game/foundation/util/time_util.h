#pragma once

#include "game/prelude.h"

namespace vorn {

/// The wall clock. Every stored timestamp is milliseconds since 1970-01-01 00:00 UTC.
struct TimeUtil {
    static double ToUnixTimeNow();
    /// Of a date and time in UTC.
    static double ToUnixTimeNow(const LocalTime& date);
    /// In UTC.
    static LocalTime FromUnixTime(double timestamp);

    /// Since the last `SaveUnixTime` of an earlier run, measured at the first call; 0 when there was none.
    static double PASS_UTC_TIME_AFTER_APP_EXIT();
    static float PASS_UTC_SEC_AFTER_APP_EXIT();
    static void SaveUnixTime();

    // ---- Network time, in milliseconds since 1900, from the server that the setting "time_server" names ----
    /// Asks the server once, which blocks for up to three seconds, and from then on counts by itself.
    static std::optional<double> GetNtpTimeAtStartUp();
    static void SetNtpTimeAtStartUp();
    static std::optional<double> getNtpTimeFromServer();
    static std::uint32_t SwapEndianness(std::uint32_t value);
};

}  // namespace vorn
