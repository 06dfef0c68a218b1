/*
 * Converts between UTC dates and milliseconds, measures the time since the last saved exit, and
 * asks a network time server. SaveUnixTime stores the exit time, which is read back on the first
 * query and then held for the run. A server answer is kept together with the frame clock, whose
 * progress is added to it on later readings.
 */
#include "game/foundation/util/time_util.h"

#include <bit>
#include <chrono>
#include <cstring>

#include "engine/platform/datagram.h"
#include "engine/platform/services/services.h"
#include "game/services/saves/file_io.h"

namespace vorn {

namespace {

constexpr char exit_time_key[] = "UIX";
constexpr double milliseconds_a_day = 86'400'000.;

struct ServerTime {
    double milliseconds;
    double asked_at;  // on the frame clock
};
std::optional<ServerTime> ntp_time_startup;

std::uint64_t big_endian_word(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    // Copies the bytes because the offset need not be aligned for a 32-bit read. The wider return
    // type lets the caller multiply by 1000 without overflow.
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return std::endian::native == std::endian::big ? word : TimeUtil::SwapEndianness(word);
}

}  // namespace

double TimeUtil::ToUnixTimeNow() { return WallClock::now_ms(); }

double TimeUtil::ToUnixTimeNow(const LocalTime& date) {
    const std::chrono::sys_days day = std::chrono::year(date.year) / date.month / date.day;
    // 1970-01-02 01:00:00 gives 86400000 + 3600000 = 90000000.
    return day.time_since_epoch().count() * milliseconds_a_day +
           ((date.hour * 60. + date.minute) * 60. + date.second) * 1000.;
}

LocalTime TimeUtil::FromUnixTime(double timestamp) {
    // A stored timestamp may be anything; the calendar is not endless.
    constexpr double most_days = 2'000'000.;
    const double days = std::clamp(timestamp / milliseconds_a_day, -most_days, most_days);
    // Rounds down, not toward zero, so times before 1970 fall on the right day: -1 ms is day -1,
    // second 86399, or 1969-12-31 23:59:59.
    const std::chrono::sys_days day{std::chrono::days(floor_to_int(days))};
    const std::chrono::year_month_day date(day);
    // When the day was capped above, the remainder can exceed a day; the clamp keeps the clock
    // fields in range.
    const int second = std::clamp(floor_to_int((timestamp - std::floor(days) * milliseconds_a_day) / 1000.), 0, 86'399);
    return {.year = int(date.year()),
            .month = int(unsigned(date.month())),
            .day = int(unsigned(date.day())),
            .weekday = int(std::chrono::weekday(day).c_encoding()),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

double TimeUtil::PASS_UTC_TIME_AFTER_APP_EXIT() {
    // Computed once, so saves made after the first call do not change the answer.
    static const double pass_utc_time = [] {
        const double exit_time = FileIO::LoadStringToDouble(exit_time_key);
        return exit_time > 0. ? ToUnixTimeNow() - exit_time : 0.;
    }();
    return pass_utc_time;
}

float TimeUtil::PASS_UTC_SEC_AFTER_APP_EXIT() { return static_cast<float>(PASS_UTC_TIME_AFTER_APP_EXIT() / 1000.); }

void TimeUtil::SaveUnixTime() { FileIO::SaveDoubleToString(exit_time_key, ToUnixTimeNow()); }

std::optional<double> TimeUtil::GetNtpTimeAtStartUp() {
    // A failed request stores nothing, so the next call asks, and may block, again.
    if (!ntp_time_startup) SetNtpTimeAtStartUp();
    if (!ntp_time_startup) return std::nullopt;
    return ntp_time_startup->milliseconds + (Time::now() - ntp_time_startup->asked_at) * 1000.;
}

void TimeUtil::SetNtpTimeAtStartUp() {
    // On failure an earlier answer is kept.
    if (const auto time = getNtpTimeFromServer()) ntp_time_startup = {*time, Time::now()};
}

std::optional<double> TimeUtil::getNtpTimeFromServer() {
    constexpr std::size_t packet_size = 48, transmit_seconds_at = 40, transmit_fraction_at = 44;
    constexpr int standard_port = 123, timeout_ms = 3000;
    const std::string server = Services::settings().get("time_server");
    if (server.empty() || !Services::is_network_reachable()) return std::nullopt;

    std::string request(packet_size, '\0');
    request[0] = 0x1B;  // version 3, from a client
    const int port = parse_int(Services::settings().get("time_server_port")).value_or(standard_port);
    const auto answer = exchange_datagram(server, port, request, timeout_ms);
    if (!answer || answer->size() < packet_size) return std::nullopt;
    // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 is 500 ms.
    return static_cast<double>(big_endian_word(*answer, transmit_seconds_at) * 1000 +
                               (big_endian_word(*answer, transmit_fraction_at) * 1000 >> 32));
}

std::uint32_t TimeUtil::SwapEndianness(std::uint32_t value) {
    // Reverses the four bytes: 0x11223344 becomes 0x44332211.
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

}  // namespace vorn
