// Measures the analysis reader on a 1 GiB recording and prints each figure
// beside its reference:
//   analysis_bench [FOLDER]   (the recording is made there once; default
//                              /tmp/dormivo-bench)
#include "analysis/NightParser.h"
#include "analysis/RecordingReader.h"
#include "analysis/SampleDating.h"
#include "bench/analysis/ProgramRuns.h"
#include "bench/analysis/RecordingGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace dormivo;
using namespace dormivo::bench;
using Clock = std::chrono::steady_clock;

// Odd counts, so median picks one true middle value.
constexpr int kProgramRuns = 7;
constexpr int kParseRuns = 31;

// CPU time of this thread, so a busy machine shows in the wall time only.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Reads the bytes from `from` up to but not including `to` with pread, stopping at end of file or
// on an error. A file that cannot be opened yields an empty string.
std::string readSpan(const std::string& path, std::int64_t from, std::int64_t to) {
    std::string text(static_cast<std::size_t>(to - from), '\0');
    const int fd = open(path.c_str(), O_RDONLY);
    std::size_t done = 0;
    while (fd >= 0 && done < text.size()) {
        const ssize_t got = pread(fd, text.data() + done, text.size() - done, from + done);
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    if (fd >= 0)
        close(fd);
    // Trimmed to what was actually read.
    text.resize(done);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string path = bench::yearRecording(folder.string(), "analysis_bench");
    // An empty path means the recording could not be made, and the program exits with 2 like its
    // other failures.
    if (path.empty())
        return 2;
    const auto bytes = std::filesystem::file_size(path);

    RecordingReader reader;
    std::vector<singlenight> nights;
    // At least two nights are needed, because night 1 is cut out of the file using night 2's
    // marker as its end.
    if (!reader.open(path) || !reader.listNights(nights) || nights.size() < 2) {
        std::fprintf(stderr, "analysis_bench: cannot read the nights of %s\n", path.c_str());
        return 2;
    }
    std::printf("recording %s: %.2f GiB, %zu nights of %d lines\n\n", path.c_str(),
                static_cast<double>(bytes) / (1 << 30), nights.size(), bench::kNightLines);

    const std::string report = DORMIVO_REPORT_PATH;
    // Every measured program writes its standard output to this one file, truncated on each run,
    // so printing costs the same for all of them.
    const std::string output = (folder / "program-output.txt").string();
    // The reader itself: without the night index, which later runs would use.
    const auto listing =
        measure({{"grep", "-c", "TAMOSTART", path}, {report, "--list", "--no-cache", path}}, output,
                kProgramRuns);
    // wc -l reads every byte once, the floor for a report that must read every line.
    const auto reading =
        measure({{"wc", "-l", path}, {report, "--format", "json", "--no-cache", path}}, output,
                kProgramRuns);
    // measure returns its runs in the order the commands were given.
    const Run& grep = listing[0];
    const Run& list = listing[1];
    const Run& wc = reading[0];
    const Run& json = reading[1];
    if (!grep.ok || !list.ok || !wc.ok || !json.ok) {
        std::fprintf(stderr, "analysis_bench: a measured program failed\n");
        return 2;
    }

    // One night parsed into buckets: from its text in memory, and read from
    // the file on its own as the analysis page reads it.
    const std::string nightText = readSpan(path, nights[1].markerOffset, nights[2].markerOffset);
    const auto date = labelDate(nights[1].nightLabel);
    // One ParsedNight is filled again by both ways on every round.
    auto parsed = std::make_unique<ParsedNight>();
    std::vector<double> inMemory;
    std::vector<double> inMemoryCpu;
    std::vector<double> fromFile;
    for (int i = 0; i < kParseRuns; ++i) {
        auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        {
            NightParser parser(*parsed, *date);
            parser.feed(nightText.data(), nightText.data() + nightText.size());
            parser.finish();
        }
        // CPU time is taken only for the in-memory parse, where no file waits inflate the wall
        // time.
        inMemoryCpu.push_back(threadCpuMs() - cpuStart);
        inMemory.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        start = Clock::now();
        // Night 1 again, now read by the reader itself from the file; timed in wall time only.
        reader.readNight(nights, 1, *parsed);
        fromFile.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Only the in-memory median is judged against the 10 ms reference; the file figure is printed
    // beside it.
    const double parseMs = median(inMemory);

    double load[3] = {};
    // Fills the 1, 5 and 15 minute averages; only the first is printed, and zero stays if the call
    // fails.
    getloadavg(load, 3);
    std::printf("load average %.2f on %ld processors; wall time decides, cpu time in brackets\n\n",
                load[0], sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("1. dormivo-report --list            %7.3f s   (cpu %.3f s)\n"
                "   reference grep -c TAMOSTART      %7.3f s   (cpu %.3f s)     %s (%.2f x grep)\n",
                list.seconds, list.cpuSeconds, grep.seconds, grep.cpuSeconds,
                verdict(list.seconds <= grep.seconds), list.seconds / grep.seconds);
    const double mib = 1024.0;
    // Each run's peak is already the highest over its rounds. The larger of the two is compared in
    // MiB, since ru_maxrss counts KiB on Linux.
    const double peakMiB = static_cast<double>(std::max(list.peakKiB, json.peakKiB)) / mib;
    std::printf("2. peak resident memory             %7.1f MiB (--list %.1f MiB, --format json "
                "%.1f MiB)\n"
                "   reference                         64.0 MiB                    %s\n",
                peakMiB, static_cast<double>(list.peakKiB) / mib,
                static_cast<double>(json.peakKiB) / mib, verdict(peakMiB < 64));
    std::printf("3. one night of %d lines into %d buckets, median of %d\n"
                "   in memory                        %7.3f ms  (cpu %.3f ms)\n"
                "   read from the file               %7.3f ms\n"
                "   reference                         10.000 ms                   %s\n",
                bench::kNightLines, parsed->buckets.bucketCount, kParseRuns, parseMs,
                median(inMemoryCpu), median(fromFile), verdict(parseMs < 10));
    // Json is judged against four wc -l passes but its ratio is printed against one. For example,
    // 2.0 s against 0.6 s meets the 2.4 s limit and prints 3.33 x.
    std::printf("4. dormivo-report --format json     %7.3f s   (cpu %.3f s)\n"
                "   reference 4 x wc -l              %7.3f s   (4 x %.3f s, cpu %.3f s)   %s "
                "(%.2f x wc -l)\n",
                json.seconds, json.cpuSeconds, 4 * wc.seconds, wc.seconds, wc.cpuSeconds,
                verdict(json.seconds <= 4 * wc.seconds), json.seconds / wc.seconds);
    return 0;
}
