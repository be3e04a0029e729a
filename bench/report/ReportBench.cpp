// Measures dormivo-report --report on three years of nights (3 GB, 1620
// nights) with a current night index, and prints each figure beside its
// budget:
//   report_bench [FOLDER]   (the recording is made there once; default
//                            /tmp/dormivo-bench; the indexes go to
//                            FOLDER/report-cache)
// Each report is a run of the program, the pictures program it hands over to
// included; wall time decides, cpu time is in brackets.
#include "analysis/PeriodStatistics.h"
#include "bench/analysis/ProgramRuns.h"
#include "bench/analysis/RecordingGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace dormivo;
using namespace dormivo::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 7;
// The generated nights: one a day from 2013-01-01.
constexpr int kThreeYearsNights = 1620;

std::string dayText(int dayNumber) {
    return CivilDate::fromDayNumber(dayNumber).text();
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string threeYears = threeYearsRecording(folder.string(), "report_bench");
    if (threeYears.empty())
        return 2;
    const std::string cache = (folder / "report-cache").string();
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string program = DORMIVO_REPORT_PATH;
    const std::string pdf = (folder / "report-bench.pdf").string();
    const std::string output = (folder / "program-output.txt").string();

    const int last = CivilDate{2013, 1, 1}.dayNumber() + kThreeYearsNights - 1;
    const auto period = [&](int days, bool nights) {
        Command command{program,  "--report", pdf, "--from", dayText(last - days + 1),
                        "--to",   dayText(last)};
        if (nights)
            command.push_back("--nights");
        command.push_back(threeYears);
        return command;
    };
    // A first run makes the index with every night's figures.
    runProgram(period(30, false), output);
    const auto runs = measure({period(30, true), period(30, false), period(365, false),
                               {program, "--format", "csv", threeYears}},
                              output, kRuns);
    for (const Run& run : runs) {
        if (!run.ok) {
            std::fprintf(stderr, "report_bench: a measured run failed\n");
            return 2;
        }
    }
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("recording %s: %.2f GB, %d nights, index current\n"
                "load average %.2f on %ld processors, medians of %d runs\n\n",
                threeYears.c_str(), static_cast<double>(fs::file_size(threeYears)) / 1e9,
                kThreeYearsNights, load[0], sysconf(_SC_NPROCESSORS_ONLN), kRuns);
    const struct {
        const char* what;
        const Run& run;
        double budget;
    } lines[] = {
        {"--report, last 30 days, each night's page", runs[0], 1.0},
        {"--report, last 30 days", runs[1], 1.0},
        {"--report, last 365 days, no night pages", runs[2], 2.0},
        {"--format csv of all nights (for scale)", runs[3], 0},
    };
    for (const auto& line : lines) {
        std::printf("%-46s %7.3f s (cpu %.3f s)", line.what, line.run.seconds,
                    line.run.cpuSeconds);
        if (line.budget > 0)
            std::printf("   budget %.1f s  %s", line.budget,
                        verdict(line.run.seconds <= line.budget));
        std::printf("   peak %.1f MiB\n", line.run.peakKiB / 1024.0);
    }
    fs::remove(pdf);
    return 0;
}
