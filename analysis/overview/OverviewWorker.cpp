#include "analysis/overview/OverviewWorker.h"

#include "analysis/NightStream.h"
#include "analysis/NightSummary.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace dormivo {

namespace {

// As the analysis reader reads: large blocks cost little per byte and keep
// a cancel close at hand.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

class FileHandle {
public:
    // Non-blocking, so that a FIFO without a writer cannot hold the open.
    explicit FileHandle(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~FileHandle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // The size of a regular file; -1 for anything else.
    std::int64_t regularFileSize() const {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
            return -1;
        return st.st_size;
    }

    std::ptrdiff_t read(char* into, std::size_t max) const {
        for (;;) {
            const ssize_t got = ::read(fd_, into, max);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

private:
    int fd_;
};

OverviewNight overviewNight(const NightSummary& summary) {
    OverviewNight night;
    night.index = summary.index;
    night.label = summary.night.nightLabel;
    night.date = labelDateText(summary.night.nightLabel);
    night.status = summary.parsed->status;
    night.startTime = summary.startTime;
    night.endTime = summary.endTime;
    night.figures = shownFigures(summary.totals);
    night.texts = summary.texts;
    return night;
}

} // namespace

OverviewOutcome computeOverview(const std::string& path, const std::atomic<bool>& cancelled,
                                const OverviewListener& listener) {
    std::size_t nights = 0;
    const auto finish = [&](OverviewOutcome outcome) {
        if (listener.finished)
            listener.finished(outcome, nights);
        return outcome;
    };
    const FileHandle file(path);
    const std::int64_t fileSize = file.regularFileSize();
    if (fileSize < 0)
        return finish(OverviewOutcome::CannotRead);

    std::int64_t read = 0;
    int percent = -1;
    const ByteSource source = [&](char* into, std::size_t max) -> std::ptrdiff_t {
        if (cancelled)
            return 0;
        const std::ptrdiff_t got = file.read(into, max);
        if (got > 0)
            read += got;
        const int now = fileSize > 0 ? static_cast<int>(read * 100 / fileSize) : 100;
        if (got >= 0 && now != percent && now <= 100) {
            percent = now;
            if (listener.progress)
                listener.progress(percent);
        }
        return got;
    };
    const auto summary = std::make_unique<NightSummary>();
    NightStream stream(kBlockSize);
    const bool ok = stream.read(
        source, [](std::size_t) { return true; },
        [&](std::size_t index, const singlenight& night, const ParsedNight* parsed) {
            // A cancel ends the stream early; the night it cut short is not a night.
            if (cancelled)
                return false;
            summarizeNight(index, night, *parsed, std::nullopt, *summary);
            nights = index + 1;
            if (listener.night)
                listener.night(overviewNight(*summary));
            return true;
        });
    if (cancelled)
        return finish(OverviewOutcome::Cancelled);
    return finish(ok ? OverviewOutcome::Done : OverviewOutcome::CannotRead);
}

OverviewWorker::OverviewWorker(OverviewListener listener) : listener_(std::move(listener)) {}

OverviewWorker::~OverviewWorker() {
    cancel();
    wait();
}

void OverviewWorker::start(const std::string& path) {
    cancel();
    wait();
    cancelled_ = false;
    thread_ = std::thread([this, path] { computeOverview(path, cancelled_, listener_); });
}

void OverviewWorker::cancel() {
    cancelled_ = true;
}

void OverviewWorker::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace dormivo
