// dormivo-record: headless recording for a machine without a desktop. It
// finds the pillow as the program does and writes the same lines with the
// same code, at once or on the monitoring page's daily schedule.
#include "link/LinkShared.h"
#include "link/LinkWorker.h"
#include "link/LinkWorkerThread.h"
#include "link/PortCandidates.h"
#include "link/PosixSerialPort.h"
#include "link/Sleeper.h"
#include "platform/Clock.h"
#include "platform/SleepInhibitor.h"
#include "platform/UserDataPaths.h"
#include "platform/Version.h"
#include "recording/OperationLog.h"
#include "recording/RecordingFile.h"
#include "recording/RecordingSampleWriter.h"
#include "tools/record/LinkLossMessage.h"
#include "tools/record/RecordEvents.h"
#include "tools/record/RecordLinkListener.h"
#include "tools/record/RecordOptions.h"
#include "tools/record/RecorderMachine.h"
#include "tools/record/RecordingBlocks.h"
#include "tools/record/ScheduledRecorder.h"

#include <QCoreApplication>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <sysexits.h>
#include <thread>

using namespace dormivo;
using namespace dormivo::record;

namespace {

// The recording file cannot be opened or takes no more lines.
constexpr int kFileFailed = 2;
// The link was lost and the recorder was not asked to keep going.
constexpr int kLinkLost = 3;

// Quit signals are taken by one thread and turned into an event, so no line
// is ever cut by a signal handler.
sigset_t quitSignals() {
    // SIGHUP is taken as well, so closing the terminal also ends the recording as a quit.
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&set, sig);
    }
    return set;
}

void watchQuitSignals(RecordEvents& events) {
    const sigset_t set = quitSignals();
    // main calls this before the Rig starts any thread, so every later thread, the link worker
    // included, inherits the mask, and the sigwait below is the only taker.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set, &events] {
        int sig = 0;
        // Each signal posts one Quit, and the detached thread goes on waiting for signals until
        // the process exits.
        while (sigwait(&set, &sig) == 0) {
            events.post(RecordEvents::Event::Quit);
        }
    }).detach();
}

// What both ways of recording are made of: the recording file and the
// operation log, and the link worker that appends to the file and reports the
// link as events.
struct Rig {
    // Members are built in declaration order, so shared exists before blocks takes its
    // recordingActive flag. A failed write becomes a WriteFailed event for the main loop.
    Rig(const RecordOptions& options, RecordEvents& events)
        : log(SystemClock::instance()),
          file(SystemClock::instance(), log, defaultRecordingPath(),
               [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
          listener(events, stderr),
          writer(file, [&events] { events.post(RecordEvents::Event::WriteFailed); }),
          blocks(file, shared.recordingActive, options.file, options.remark, stderr) {}

    void startLink() {
        worker.start(shared, std::make_unique<LinkWorker>(shared, listener, writer, opener,
                                                          candidatePortNames(), sleeper));
    }

    OperationLog log; // opened for the schedule only: its lines are the page's
    RecordingFile file;
    LinkShared shared;
    RecordLinkListener listener;
    RecordingSampleWriter writer;
    PosixPortOpener opener;
    ThreadSleeper sleeper;
    RecordingBlocks blocks;
    LinkWorkerThread worker; // last, so it ends before what it uses
};

int recordOnce(const RecordOptions& options, RecordEvents& events, Rig& rig) {
    RecorderMachine machine(options.keepGoing);
    rig.startLink();
    // There is no deadline until the first block starts, because --duration is counted from there.
    std::optional<RecordEvents::TimePoint> deadline;
    int status = 0;
    while (true) {
        // With no deadline this waits for the next event. Once the deadline passes with the queue
        // empty, it returns none, which is read as DurationOver.
        const std::optional<RecordEvents::Event> event = events.next(deadline);
        const RecorderMachine::Step step =
            machine.on(event.value_or(RecordEvents::Event::DurationOver));
        if (step.stopBlock) {
            rig.blocks.stop(RecordingFile::CloseReason::Stop);
        }
        // The loss is reported after the block is closed, so the block's stop line comes before
        // the loss message.
        if (step.reportLinkLoss) {
            std::fprintf(stderr, "%s\n", linkLossMessage(SystemClock::instance().now()).c_str());
            if (options.keepGoing) {
                std::fputs("dormivo-record: waiting for the pillow to come back\n", stderr);
            }
        }
        if (step.startBlock) {
            if (!rig.blocks.start(StartedBy::Hand)) {
                status = kFileFailed;
                break;
            }
            // The deadline is set only once, so a block reopened after a link loss does not
            // restart the count. With --duration 90 and a loss at 30 s, the run still ends 90 s
            // after the first start.
            if (!deadline && options.durationSeconds) {
                deadline = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(*options.durationSeconds));
            }
        }
        // Three cases leave the loop: link loss without --keep-going, a refused write, or a passed
        // duration or quit. With --keep-going the machine returns Running and the loop waits for
        // the link to return.
        if (step.exit == RecorderMachine::Exit::LinkLost) {
            status = kLinkLost;
            break;
        }
        if (step.exit == RecorderMachine::Exit::WriteFailed) {
            std::fprintf(stderr, "dormivo-record: %s does not take any more lines: %s\n",
                         options.file.c_str(), std::strerror(rig.blocks.writeError()));
            status = kFileFailed;
            break;
        }
        if (step.exit == RecorderMachine::Exit::Done) {
            break;
        }
    }
    // A block the machine still counts as open is stopped before the worker is halted.
    if (machine.recording()) {
        rig.blocks.stop(RecordingFile::CloseReason::Stop);
    }
    // The worker is stopped and waited for before the rig goes out of scope.
    rig.worker.stopAndWait();
    return status;
}

// Refused maps to EX_USAGE, as bad arguments do; Done and Running give 0.
int exitStatus(ScheduledRecorder::Exit exit) {
    switch (exit) {
    case ScheduledRecorder::Exit::Refused:
        return EX_USAGE;
    case ScheduledRecorder::Exit::LinkLost:
        return kLinkLost;
    case ScheduledRecorder::Exit::FileFailed:
        return kFileFailed;
    default:
        return 0;
    }
}

int recordOnSchedule(const RecordOptions& options, RecordEvents& events, Rig& rig) {
    const Clock& clock = SystemClock::instance();
    // Only the schedule writes the operation log, so it is opened here and not in the Rig.
    rig.log.open(operationLogPath());
    std::unique_ptr<SleepInhibitor> inhibitor;
    ScheduledRecorder recorder(scheduleValues(*options.schedule, clock.now()), options.keepGoing,
                               {.clock = clock,
                                .log = rig.log,
                                .blocks = rig.blocks,
                                .keepAwake =
                                    [&inhibitor](bool awake) {
                                        // The old inhibitor is dropped first, so at most one
                                        // exists and keepAwake(false) leaves none.
                                        inhibitor.reset();
                                        if (awake)
                                            inhibitor =
                                                std::make_unique<SleepInhibitor>(QStringLiteral(
                                                    "dormivo-record is recording the pillow"));
                                    },
                                .out = stderr});
    ScheduledRecorder::Exit exit = recorder.begin();
    // The link starts only when begin did not end the run, so a refused schedule exits without
    // opening any port.
    if (exit == ScheduledRecorder::Exit::Running)
        rig.startLink();
    while (exit == ScheduledRecorder::Exit::Running) {
        std::optional<RecordEvents::TimePoint> deadline;
        // The tick time is in wall-clock milliseconds, and its distance from now is laid onto the
        // steady clock. An overdue tick gives a deadline in the past, so next returns at once
        // unless an event is queued, which is handled first.
        if (const std::optional<std::int64_t> tick = recorder.nextTickMillis())
            deadline = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(*tick - clock.nowMillis());
        const std::optional<RecordEvents::Event> event = events.next(deadline);
        // No event means the deadline passed, so the current state's tick runs.
        if (!event) {
            exit = recorder.tick();
            continue;
        }
        switch (*event) {
        case RecordEvents::Event::LinkUp:
            exit = recorder.linkUp();
            break;
        case RecordEvents::Event::LinkDown:
            exit = recorder.linkDown();
            break;
        case RecordEvents::Event::Quit:
            exit = recorder.quit();
            break;
        case RecordEvents::Event::WriteFailed:
            exit = recorder.writeFailed();
            break;
        // DurationOver is never posted. recordOnce makes it only from a passed deadline, and
        // --duration is refused with --schedule.
        case RecordEvents::Event::DurationOver:
            break;
        }
    }
    rig.worker.stopAndWait();
    return exitStatus(exit);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --help and --version win wherever they stand, before any other word is checked.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(kRecordUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("dormivo-record %s\n", kVersion);
            return 0;
        }
    }
    RecordOptions options;
    std::string error;
    if (!parseRecordOptions(args, options, error)) {
        std::fprintf(stderr,
                     "dormivo-record: %s\nTry 'dormivo-record --help' for more information.\n",
                     error.c_str());
        return EX_USAGE;
    }
    RecordEvents events;
    watchQuitSignals(events);
    Rig rig(options, events);
    // Recording at once needs no Qt application object; only the schedule path builds one.
    if (!options.schedule)
        return recordOnce(options, events, rig);
    // The sleep inhibitor speaks to logind over D-Bus, which wants an application object.
    QCoreApplication app(argc, argv);
    return recordOnSchedule(options, events, rig);
}
