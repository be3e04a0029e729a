// dormivo-sim: the pillow simulator. Tests, demos and newcomers use it in
// place of the pillow.
#include "link/FrameScanner.h"
#include "platform/Version.h"
#include "tools/sim/NoiseMaker.h"
#include "tools/sim/PtyDevice.h"
#include "tools/sim/Scenario.h"
#include "tools/sim/SimOptions.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sysexits.h>

using namespace dormivo;
using namespace dormivo::sim;

namespace {

// Set only by the signal handler and read by the main loop and sleepUntil. A volatile sig_atomic_t
// keeps the handler's write visible to them.
volatile std::sig_atomic_t quitRequested = 0;

void onQuitSignal(int) {
    quitRequested = 1;
}

// sa_flags stays zero, so calls are not restarted. clock_nanosleep then returns EINTR, and the
// loops see the quit flag at once.
void installSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(sig, &action, nullptr);
    }
    // SIGPIPE is ignored so that a failed write returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

// Expects a normalized `t` and a non-negative `nanos`. For example, 999000000 ns plus 3000000
// gives 1002000000, which carries into one more second and leaves 2000000 ns.
timespec addNanos(timespec t, long long nanos) {
    const long long total = t.tv_nsec + nanos;
    t.tv_sec += static_cast<time_t>(total / 1000000000LL);
    t.tv_nsec = static_cast<long>(total % 1000000000LL);
    return t;
}

// The nanosecond difference may be negative; adding it as a fraction of a second still gives the
// right total.
double secondsBetween(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) + (to.tv_nsec - from.tv_nsec) / 1e9;
}

// Sleeps until the moment unless a quit signal comes first.
void sleepUntil(const timespec& when) {
    // clock_nanosleep returns its error number instead of setting errno. Because the deadline is
    // absolute, sleeping again after an interrupt does not lengthen the wait, and a deadline
    // already past returns at once.
    while (!quitRequested &&
           clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}

// The built-in names are tried first and anything else is opened as a file. silent-after and
// unplug-after wrap the night scenario with the same seed.
std::unique_ptr<Scenario> makeScenario(const SimOptions& options, std::string& error) {
    if (options.scenario == "quiet") {
        return makeQuietScenario();
    }
    if (options.scenario == "night") {
        return makeNightScenario(options.seed);
    }
    if (options.scenario == "silent-after") {
        return makeSilentAfter(makeNightScenario(options.seed), options.scenarioSeconds);
    }
    if (options.scenario == "unplug-after") {
        return makeUnplugAfter(makeNightScenario(options.seed), options.scenarioSeconds);
    }
    std::ifstream file(options.scenario);
    if (!file) {
        error = "no such scenario or file: " + options.scenario;
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::unique_ptr<Scenario> parsed = parseScenarioText(text.str(), error);
    if (!parsed) {
        error = options.scenario + ": " + error;
    }
    return parsed;
}

} // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --help and --version are looked for before parsing, so they win even when other arguments
    // are invalid.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(kSimUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("dormivo-sim %s\n", kVersion);
            return 0;
        }
    }
    if (!parseSimOptions(args, options, error)) {
        std::fprintf(stderr, "dormivo-sim: %s\nTry 'dormivo-sim --help' for more information.\n",
                     error.c_str());
        // Bad arguments exit with EX_USAGE, while scenario and device failures exit with 2.
        return EX_USAGE;
    }
    std::unique_ptr<Scenario> scenario = makeScenario(options, error);
    if (!scenario) {
        std::fprintf(stderr, "dormivo-sim: %s\n", error.c_str());
        return 2;
    }
    installSignals();
    PtyDevice device;
    if (!device.plugIn(options.linkPath, error)) {
        std::fprintf(stderr, "dormivo-sim: %s\n", error.c_str());
        return 2;
    }
    std::fprintf(stderr, "dormivo-sim: pillow on %s%s%s, scenario %s, %g Hz%s\n",
                 device.slavePath().c_str(), options.linkPath.empty() ? "" : " linked as ",
                 options.linkPath.c_str(), options.scenario.c_str(), options.hz,
                 options.noise ? ", noisy line" : "");

    NoiseMaker noise(options.seed);
    // The accepted range of 0.1 to 1000 Hz gives periods from 10 s down to 1 ms.
    const long long periodNanos = static_cast<long long>(1e9 / options.hz);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    // Deadlines advance by whole periods from the start instead of from the moment of waking, so
    // time spent writing does not build up drift.
    timespec next = start;
    while (!quitRequested) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Times come from the monotonic clock measured since start, so the scenario is never asked
        // about an earlier moment.
        const SimStep step = scenario->at(secondsBetween(start, now));
        if (step.kind == SimStep::Kind::Unplug) {
            break;
        }
        // A Silent step sends nothing, but the loop keeps its pace and asks the scenario again
        // next period.
        if (step.kind == SimStep::Kind::Send) {
            const auto frame = encodeFrame(step.values);
            if (!options.noise) {
                device.write(frame);
            } else {
                bool first = true;
                for (const auto& bytes : noise.writesFor(frame)) {
                    if (!first) {
                        // A short gap so that a reader may catch the frame halfway.
                        clock_gettime(CLOCK_MONOTONIC, &now);
                        sleepUntil(addNanos(now, 3000000));
                    }
                    device.write(bytes);
                    first = false;
                }
            }
        }
        next = addNanos(next, periodNanos);
        sleepUntil(next);
    }
    // Reached both through an Unplug step and through a quit signal, so the link is removed in
    // either case.
    device.unplug();
    std::fputs("dormivo-sim: unplugged\n", stderr);
    return 0;
}
