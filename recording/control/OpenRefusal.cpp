/*
 * Builds the texts for a start whose file would not open. openFailureReason maps an errno to a
 * reason from the string table, or to the system's own text for any other error.
 * describeOpenRefusal names the typed file with its reason, and names the default file too when a
 * different one was tried. It also builds a fixed English log line that gives each path with its
 * English error.
 */
#include "recording/control/OpenRefusal.h"

#include "platform/StringTable.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace dormivo {

namespace {

// The log stays in English whatever language the system speaks.
std::string englishReason(int error) {
    // strerrordesc_np gives the English description whatever the locale, or null for an unknown
    // number, which is then logged as "error" and the number.
    const char* text = strerrordesc_np(error);
    return text ? text : "error " + std::to_string(error);
}

std::string logged(const QString& path, int error) {
    return "<" + QFile::encodeName(path).toStdString() + "> (" + englishReason(error) + ")";
}

} // namespace

QString openFailureReason(int error, const StringTable& strings) {
    switch (error) {
    case EACCES:
    case EPERM:
        return strings.load(text::kReasonPermission);
    case ENOENT:
    case ENOTDIR:
        return strings.load(text::kReasonNoFolder);
    case ENOSPC:
    case EDQUOT:
        return strings.load(text::kReasonDiskFull);
    default:
        // Any other error is told in the system's own wording in the local encoding.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

OpenRefusal describeOpenRefusal(const QString& typedPath, const RecordingFileOpen& opened,
                                StartedBy how, const StringTable& strings) {
    const QString& fallback = opened.pathInUse;
    OpenRefusal refusal;
    std::string files = logged(typedPath, opened.typedError);
    // A pathInUse equal to the typed path means only that one file was tried, so a single path and
    // reason are named.
    if (fallback == typedPath) {
        refusal.message = strings.load(text::kNoFileOpenedOne)
                              .arg(typedPath, openFailureReason(opened.typedError, strings));
    } else {
        refusal.message = strings.load(text::kNoFileOpened)
                              .arg(typedPath, openFailureReason(opened.typedError, strings),
                                   fallback, openFailureReason(opened.defaultError, strings));
        files += ", default file " + logged(fallback, opened.defaultError);
    }
    // A refused scheduled start also says that its schedule is cancelled.
    if (how == StartedBy::Schedule)
        refusal.message += QLatin1Char(' ') + strings.load(text::kScheduleCancelled);
    refusal.logLine = "Recording is not started - Error, no file can be opened: " + files;
    return refusal;
}

} // namespace dormivo
