#pragma once

// The clock, the median and the memory the benchmarks report with.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

inline double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The process's resident memory now (VmRSS) or at its peak so far (VmHWM), in KiB.
inline long residentKiB(const char* field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}
inline long peakResidentKiB() { return residentKiB("VmHWM:"); }
