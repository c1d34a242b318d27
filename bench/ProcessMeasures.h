#pragma once

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process of the machine.
long long monotonicNanoseconds();

// VmRSS and VmHWM of this process in kB, from /proc/self/status.
struct ResidentMemory {
    long rssKb = -1;
    long hwmKb = -1;
};
ResidentMemory residentMemory();

// CPU time, user and system, that this process has used so far, in milliseconds.
double cpuMilliseconds();
