/*
 * Every path lies in the UserData folder under the home directory, with fixed file names inside
 * it.
 */
#include "platform/UserDataPaths.h"

#include <QDir>

namespace dormivo {

QString userDataFolder() {
    return QDir::homePath() + QStringLiteral("/UserData");
}

QString defaultRecordingPath() {
    return userDataFolder() + QStringLiteral("/test.gnf");
}

QString operationLogPath() {
    return userDataFolder() + QStringLiteral("/ToolOperation.log");
}

} // namespace dormivo
