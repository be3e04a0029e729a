/*
 * Runs outside programs and times them. runProgram forks, sends the child's output to a file, and
 * waits with wait4 to get the child's own resource use. measure runs each command once to warm up,
 * then in rounds, and keeps the median times, the highest peak memory and whether every run
 * succeeded. verdict and median serve the printed reports.
 */
#include "bench/analysis/ProgramRuns.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dormivo::bench {

namespace {

using Clock = std::chrono::steady_clock;

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

} // namespace

Run runProgram(const Command& command, const std::string& outputPath) {
    std::vector<char*> argv;
    // execvp takes non-const pointers but does not change the strings, which live in `command` for
    // the whole call.
    for (const auto& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Started before fork, so the cost of starting the child counts in the wall time.
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        // _exit skips the parent's exit handlers and its stdio buffers copied into the child. Code
        // 127 marks a failed exec, which ok rejects because it is above 1.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    Run run;
    // If fork or wait fails, the Run goes back as it was default-made.
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0)
        return run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // User plus system time of that child alone, taken from wait4's rusage.
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    // A child ended by a signal also fails here.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1; // grep -c says 1 for no match
    return run;
}

// Takes the values by copy, so the caller's order is kept. With an even count it picks the upper
// middle, so four values give index 2.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Run> measure(const std::vector<Command>& commands, const std::string& outputPath,
                         int runs, void (*before)()) {
    for (const auto& command : commands) {
        // The hook runs before every run, warm-ups included, so one that deletes a cache makes
        // each timed run start without it.
        if (before)
            before();
        runProgram(command, outputPath); // warms the cache and the program
    }
    std::vector<std::vector<double>> times(commands.size());
    std::vector<std::vector<double>> cpuTimes(commands.size());
    std::vector<Run> results(commands.size());
    for (auto& r : results)
        r.ok = true;
    // Rounds interleave the commands, so a slow spell of the machine falls on all of them alike
    // rather than on one.
    for (int round = 0; round < runs; ++round) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (before)
                before();
            const Run r = runProgram(commands[i], outputPath);
            // One failed run marks the whole command as failed.
            results[i].ok = results[i].ok && r.ok;
            results[i].peakKiB = std::max(results[i].peakKiB, r.peakKiB);
            times[i].push_back(r.seconds);
            cpuTimes[i].push_back(r.cpuSeconds);
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        results[i].seconds = median(times[i]);
        results[i].cpuSeconds = median(cpuTimes[i]);
    }
    return results;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace dormivo::bench
