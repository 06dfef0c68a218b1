#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// On a clock that every process of the machine shares.
inline double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
