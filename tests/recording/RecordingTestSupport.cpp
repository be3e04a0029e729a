/*
 * Implements the recording tests' helpers. They convert a wall-clock time in a given zone to
 * seconds since 1970, read and write whole files, pull messages out of operation-log lines, and
 * set up a RecordingBench. TZ is set when the program loads, so local times in the files differ
 * from UTC.
 */
#include "tests/recording/RecordingTestSupport.h"

#include <QFile>

#include <chrono>
#include <cstdlib>

namespace dormivo::test {

namespace {

// A zone away from UTC, so a time written in UTC instead of local time shows.
const bool zonePinned = [] { return setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1) == 0; }();

} // namespace

std::int64_t secondsAt(int year, int month, int day, int hour, int minute, int second,
                       int utcOffsetHours) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    const auto wall = date + hours{hour} + minutes{minute} + seconds{second};
    // The date and time are counted as if in UTC and the offset is then taken off, so 2013-05-07
    // 09:05:03 at +2 gives the instant of 07:05:03 UTC.
    return (wall - hours{utcOffsetHours}).time_since_epoch().count();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

std::vector<std::string> logMessages(const QString& logPath) {
    std::vector<std::string> messages;
    for (const QByteArray& line : readAll(logPath).split('\n')) {
        // From a line '[time]:[message]\r' this keeps the text between ']:[' and the final ']\r'.
        // The length size - start - 5 drops those 3 and 2 bytes, and other lines, such as empty
        // ones, are skipped.
        const qsizetype start = line.indexOf("]:[");
        if (start >= 0 && line.endsWith("]\r"))
            messages.push_back(line.mid(start + 3, line.size() - start - 5).toStdString());
    }
    return messages;
}

RecordingBench::RecordingBench(const QString& defaultFile)
    : defaultName(defaultFile),
      file(clock, log, dir.filePath(defaultFile), [this](int ms) { waits.push_back(ms); }) {
    log.open(logPath());
}

} // namespace dormivo::test
