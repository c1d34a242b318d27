/*
 * Runs each start-up executable as a child process with its standard output on a pipe, parses the
 * one line it prints at its first paint, and combines that with the spawn time taken here into a
 * Sample. runOnce does one start, summarize reduces an executable's samples to the report's
 * columns, and main alternates the two executables, drops the warm-up starts and prints medians
 * and program-to-bare ratios. Parent and child both read CLOCK_MONOTONIC, so the parent's spawn
 * time and the child's paint time can be subtracted.
 */
#include "ProcessMeasures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Start-up benchmark: starts the bare Qt window and the program as fresh processes, alternately,
// and compares the time from the spawn (and from main) until the main window's first paint, and
// the CPU time and resident memory at that moment. The display is the environment's
// (QT_QPA_PLATFORM, DISPLAY). Usage: korvex-start-bench [runs]

namespace {

// One start: both intervals in milliseconds, CPU time and memory as the child printed them.
struct Sample {
    double spawnToPaintMs;
    double mainToPaintMs;
    double cpuMs;
    long rssKb;
    long hwmKb;
};

// Returns false if the pipe or spawn fails, the child ends by a signal or with a non-zero status,
// or its output does not hold five numbers; sample may then be partly filled.
bool runOnce(const char* path, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and both original descriptors are closed in
    // the child so that only stdout holds the pipe.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Qt's warnings would drown the table; a failed start is reported below.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path), nullptr};
    pid_t child = 0;
    const long long atSpawn = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end before reading; otherwise read would never see end of file
    // once the child exits.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    // Reads until end of file, which comes when the child has exited or closed its stdout.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long atMain = 0, atPaint = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lld %lld %ld %ld %lf", &atMain, &atPaint, &sample.rssKb,
                    &sample.hwmKb, &sample.cpuMs) != 5)
        return false;
    // Example: a spawn at 1000000000 ns and a paint at 1250000000 ns give 250 ms.
    sample.spawnToPaintMs = static_cast<double>(atPaint - atSpawn) / 1e6;
    sample.mainToPaintMs = static_cast<double>(atPaint - atMain) / 1e6;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // An even count averages the two middle values: {3, 1, 4, 2} sorts to 1, 2, 3, 4 and gives
    // 2.5. main records at least one sample per executable, so v is not empty here.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The columns of the report: medians, and the fastest start.
constexpr int Columns = 6;
const char* const headings[Columns] = {"spawn-paint ms", "fastest ms", "main-paint ms",
                                       "CPU ms",         "VmRSS kB",   "VmHWM kB"};

std::vector<double> summarize(const std::vector<Sample>& samples) {
    std::vector<double> spawn, main, cpu, rss, hwm;
    for (const Sample& s : samples) {
        spawn.push_back(s.spawnToPaintMs);
        main.push_back(s.mainToPaintMs);
        cpu.push_back(s.cpuMs);
        rss.push_back(static_cast<double>(s.rssKb));
        hwm.push_back(static_cast<double>(s.hwmKb));
    }
    // The order matches headings; the fastest column is the smallest spawn-to-paint time, not a
    // median.
    return {median(spawn), *std::min_element(spawn.begin(), spawn.end()),
            median(main),  median(cpu),
            median(rss),   median(hwm)};
}

void printRow(const char* name, const std::vector<double>& values) {
    std::printf("%-8s", name);
    for (double v : values)
        std::printf(" %14.2f", v);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    // No argument gives 30 runs; a count below 1 or text atoi cannot read becomes 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    // Index 0 is the bare window and 1 the program; the ratio row divides the program's column by
    // the bare one's.
    const char* const paths[] = {KORVEX_START_BARE, KORVEX_START_PROGRAM};
    std::vector<Sample> samples[2];
    // Two unrecorded starts each fill the page cache; then the two alternate.
    for (int i = -2; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            Sample sample{};
            if (!runOnce(paths[which], sample)) {
                std::fprintf(stderr, "%s did not report a first paint; run it alone to see why\n",
                             paths[which]);
                return 1;
            }
            // Starts with i of -2 and -1 are the warm-up runs and are not recorded.
            if (i >= 0) samples[which].push_back(sample);
        }
    }
    const std::vector<double> bare = summarize(samples[0]);
    const std::vector<double> program = summarize(samples[1]);
    std::vector<double> ratio;
    for (int c = 0; c < Columns; ++c)
        ratio.push_back(program[c] / bare[c]);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("first paint of the main window, %d starts each, platform %s (bar: ratio 1.3)\n",
                runs, platform ? platform : "(default)");
    std::printf("%-8s", "");
    for (const char* heading : headings)
        std::printf(" %14s", heading);
    std::printf("\n");
    printRow("bare", bare);
    printRow("program", program);
    printRow("ratio", ratio);
    return 0;
}
