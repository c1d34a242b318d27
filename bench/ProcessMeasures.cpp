/*
 * Reads this process's own measures for the start-up report: the monotonic clock in nanoseconds,
 * VmRSS and VmHWM parsed from /proc/self/status, and user plus system CPU time from getrusage.
 */
#include "ProcessMeasures.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Example: tv_sec 2 and tv_nsec 5 give 2000000005.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

ResidentMemory residentMemory() {
    ResidentMemory memory;
    // If the file cannot be opened, or a line is absent, that field keeps its -1.
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0) std::sscanf(line + 6, "%ld", &memory.rssKb);
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &memory.hwmKb);
        }
        std::fclose(status);
    }
    return memory;
}

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    // User and system times add: 1 s 500000 µs plus 0 s 250000 µs gives 1750 ms.
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
