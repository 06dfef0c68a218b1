#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

/// On a clock that every process of the machine shares.
inline double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor time that every thread of this process has used, or with `CLOCK_THREAD_CPUTIME_ID` the calling one.
inline double processor_ms(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000. + static_cast<double>(time.tv_nsec) / 1e6;
}

double milliseconds_of(const auto& work) {
    const double began = now_ms();
    work();
    return now_ms() - began;
}

/// The smallest sample that `percent` of the samples lie below.
inline double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

inline double median(const std::vector<double>& samples) { return percentile(samples, 50); }

}  // namespace bench
