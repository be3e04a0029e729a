/*
 * Builds the bench behind the page tests: a fixed clock, strings, brushes, a log, a record file
 * and a link context whose workers talk to FakePillow instead of a serial device. FakePillow hands
 * out FakePillowPort objects while present and counts how many are open at once. It keeps, under a
 * mutex, one ordered list of opens, closes and workers made. Pauses requested by the record file
 * or the page are recorded instead of waited for.
 */
#include "tests/page/PageFixture.h"

#include "link/FrameScanner.h"
#include "link/LinkWorker.h"

#include <QFile>

#include <chrono>
#include <thread>

namespace dormivo::test {

void QuickSleeper::sleepMillis(int) {
    // The requested time is ignored; a 1 ms wait keeps worker loops from spinning while the tests
    // run in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Every read delivers one frame, as a pillow streaming at 10 Hz would.
class FakePillowPort final : public SerialPort {
public:
    explicit FakePillowPort(FakePillow& pillow) : pillow_(pillow) {
        const int now = ++pillow_.open_;
        int most = pillow_.mostOpen_.load();
        // Raises mostOpen_ to the new open count: on failure compare_exchange_weak reloads most,
        // and the loop ends once now is not above it.
        while (now > most && !pillow_.mostOpen_.compare_exchange_weak(most, now)) {
        }
        pillow_.note("open");
    }
    ~FakePillowPort() override {
        --pillow_.open_;
        pillow_.note("close");
    }
    ReadResult read(std::span<std::uint8_t> buffer) override {
        FrameValues values;
        values.snoreLevel = 2;
        values.sensorMask = 0x0F0;
        const auto frame = encodeFrame(values);
        if (buffer.size() < frame.size()) {
            // A buffer too small for one frame gets a successful read of zero bytes, never a
            // partial frame.
            return {true, 0};
        }
        std::copy(frame.begin(), frame.end(), buffer.begin());
        return {true, frame.size()};
    }
    void purge() override {}

private:
    FakePillow& pillow_;
};

PortOpenResult FakePillow::open(const std::string&) {
    PortOpenResult result;
    if (present_) {
        result.port = std::make_unique<FakePillowPort>(*this);
    } else {
        // With the pillow absent, the failure kind is whatever absentAs holds at the moment of the
        // attempt.
        result.failure = absentAs.load();
    }
    return result;
}

void FakePillow::note(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::vector<std::string> FakePillow::events() const {
    std::lock_guard lock(mutex_);
    // Returns a copy taken under the lock, so callers can read it while events are still being
    // noted.
    return events_;
}

PageBench::PageBench(bool pillowPresent)
    : clock(1367960400000), // 2013-05-07 21:00:00 UTC
      recordFile(clock, log, dir.filePath(QStringLiteral("UserData/test.gnf")),
                 [this](int ms) { pauses.push_back(ms); }),
      currentRecordingPath(dir.filePath(QStringLiteral("UserData/test.gnf"))),
      pillow(pillowPresent), context{.clock = clock,
                                     .strings = strings,
                                     .brushes = brushes,
                                     .log = log,
                                     .logPath = logPath(),
                                     .recordFile = recordFile,
                                     .link = link,
                                     .makeLinkWorker =
                                         [this](LinkShared& shared, LinkListener& view,
                                                SampleWriter& writer) {
                                             ++workersMade;
                                             // Worker creation goes into the same event list as
                                             // opens and closes, so tests can check the order of
                                             // all three.
                                             pillow.note("worker " + std::to_string(workersMade));
                                             return std::make_unique<LinkWorker>(
                                                 shared, view, writer, pillow,
                                                 std::vector<std::string>{"/dev/fake-pillow"},
                                                 sleeper);
                                         },
                                     .animationSleeper = &sleeper,
                                     .pause = [this](int ms) { pauses.push_back(ms); },
                                     .messages = &messages} {}

PageBench::~PageBench() = default;

std::unique_ptr<CRecordCtlDlg> PageBench::openPage() {
    return openPage(ScheduleValues::defaults(clock));
}

std::unique_ptr<CRecordCtlDlg> PageBench::openPage(const ScheduleValues& schedule) {
    return std::make_unique<CRecordCtlDlg>(context, currentRecordingPath, schedule);
}

std::vector<std::string> PageBench::logLines() const {
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    std::vector<std::string> lines;
    // Lines end in LF with an optional CR before it, and that CR is dropped.
    for (const QByteArray& line : bytes.split('\n')) {
        lines.push_back(line.endsWith('\r') ? line.chopped(1).toStdString() : line.toStdString());
    }
    // The text after the last line end is not a line.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

} // namespace dormivo::test
