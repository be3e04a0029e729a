#pragma once

#include "recording/RecordingFile.h"

#include <QString>

#include <string>

namespace dormivo {

class StringTable;

// What a start tells when neither the chosen file nor the default file opens:
// the message names each file tried and why it failed; the log line says the
// same in the log's fixed English.
struct OpenRefusal {
    QString message;
    std::string logLine;
};

OpenRefusal describeOpenRefusal(const QString& typedPath, const RecordingFileOpen& opened,
                                StartedBy how, const StringTable& strings);

// Why a file did not open, as the user reads it: a refused permission, a
// missing folder and a full disk in the user's language, anything else in the
// system's own words.
QString openFailureReason(int error, const StringTable& strings);

} // namespace dormivo
