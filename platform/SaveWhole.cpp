/*
 * Writes a whole buffer through an unbuffered QSaveFile, repeating partial writes, and commits
 * only once every byte has gone through.
 */
#include "platform/SaveWhole.h"

#include <QSaveFile>

namespace dormivo {

bool openWhole(QSaveFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool saveWhole(QSaveFile& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 taken = file.write(bytes.data(), bytes.size());
        if (taken <= 0)
            return false;
        bytes = bytes.sliced(taken);
    }
    return file.commit();
}

} // namespace dormivo
