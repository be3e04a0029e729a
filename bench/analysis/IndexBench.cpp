// Measures what the night index buys on three years of nights (3 GB, 1620
// nights) and prints each figure beside its budget:
//   index_bench [FOLDER]   (the recordings are made there once; default
//                           /tmp/dormivo-bench; the indexes go to FOLDER/cache)
// dormivo-report runs as a program of its own each time; wall time decides
// (the machine's processors all count), cpu time is in brackets.
#include "analysis/AnalysisFlow.h"
#include "analysis/RecordingIndex.h"
#include "bench/analysis/ProgramRuns.h"
#include "bench/analysis/RecordingGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace dormivo;
using namespace dormivo::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 7;

std::string cacheFolder;

void dropIndexes() {
    fs::remove_all(cacheFolder);
}

void report(const char* what, const Run& run, const char* budget, bool met) {
    std::printf("%-44s %8.3f s (cpu %.3f s)   %-22s %s\n", what, run.seconds, run.cpuSeconds,
                budget, verdict(met));
}

// The 3 GB recording and one night more at its end: Data Analysis on the
// recording after the night was appended reads the appended bytes and the
// last night, nothing else.
bool appendedNight(const std::string& threeYears, const fs::path& folder) {
    const fs::path copy = folder / "recording-3y-appended.gnf";
    std::error_code error;
    const auto size = fs::file_size(threeYears);
    if (fs::file_size(copy, error) < size || error) {
        std::printf("copying %s ...\n", threeYears.c_str());
        std::fflush(stdout);
        fs::copy_file(threeYears, copy, fs::copy_options::overwrite_existing);
    }
    fs::resize_file(copy, size);
    IndexOptions options;
    options.folder = cacheFolder + "/dormivo";
    {
        RecordingIndex index(options);
        if (!index.open(copy.string()))
            return false;
    }
    // The last night of the recording once more, dated a day later.
    const std::string oneNight = bench::oneNightRecording(folder.string(), "index_bench");
    std::ifstream in(oneNight, std::ios::binary);
    std::string night((std::istreambuf_iterator<char>(in)), {});
    night.erase(0, night.find("TAMOSTART"));
    night.replace(night.find("[2013-01-01"), 11, "[2017-06-09");
    std::ofstream(copy, std::ios::binary | std::ios::app) << night;

    AnalysisFlow flow(1270, options);
    if (!flow.load(copy.string()))
        return false;
    const std::int64_t listing = flow.bytesRead();
    flow.chooseNight(static_cast<int>(flow.nights().size()) - 1);
    const std::int64_t read = flow.bytesRead();
    const auto appended = static_cast<std::int64_t>(night.size());
    std::printf("\nafter one night (%lld bytes) was appended to the indexed 3 GB recording:\n"
                "  Data Analysis read %lld bytes: %lld to list the nights, %lld for the last "
                "night\n"
                "  (the appended bytes and the last night: %lld)        %s\n",
                static_cast<long long>(appended), static_cast<long long>(read),
                static_cast<long long>(listing), static_cast<long long>(read - listing),
                static_cast<long long>(2 * appended), verdict(read <= 2 * appended + 3 * 4096));
    fs::resize_file(copy, size);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string threeYears = threeYearsRecording(folder.string(), "index_bench");
    if (threeYears.empty())
        return 2;
    cacheFolder = (folder / "cache").string();
    setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
    const std::string reportProgram = DORMIVO_REPORT_PATH;
    const std::string output = (folder / "program-output.txt").string();

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("recording %s: %.2f GB\nload average %.2f on %ld processors, medians of %d "
                "runs\n\n",
                threeYears.c_str(), static_cast<double>(fs::file_size(threeYears)) / 1e9, load[0],
                sysconf(_SC_NPROCESSORS_ONLN), kRuns);

    // A first run makes the index; the runs after it find it current.
    runProgram({reportProgram, "--format", "csv", threeYears}, output);
    const auto current = measure({{reportProgram, "--list", threeYears},
                                  {reportProgram, "--format", "csv", threeYears},
                                  {reportProgram, "--night", "last", threeYears}},
                                 output, kRuns);
    const auto first =
        measure({{"wc", "-l", threeYears}, {reportProgram, "--format", "csv", threeYears}}, output,
                kRuns, dropIndexes);
    for (const auto& runs : {current, first}) {
        for (const Run& r : runs) {
            if (!r.ok) {
                std::fprintf(stderr, "index_bench: a measured program failed\n");
                return 2;
            }
        }
    }
    report("dormivo-report --list, index current", current[0], "budget 0.020 s",
           current[0].seconds <= 0.020);
    report("dormivo-report --format csv, index current", current[1], "budget 0.100 s",
           current[1].seconds <= 0.100);
    report("dormivo-report --night last, index current", current[2], "", true);
    report("dormivo-report --format csv, no index", first[1], "", true);
    std::printf("%-44s %8.3f s (cpu %.3f s)   %.2f x wc -l, budget 2.5 x  %s\n", "wc -l",
                first[0].seconds, first[0].cpuSeconds, first[1].seconds / first[0].seconds,
                verdict(first[1].seconds <= 2.5 * first[0].seconds));

    if (!appendedNight(threeYears, folder)) {
        std::fprintf(stderr, "index_bench: cannot read the appended recording\n");
        return 2;
    }
    return 0;
}
