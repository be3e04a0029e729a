#pragma once

#include <QByteArrayView>

class QSaveFile;

namespace dormivo {

// Opens a file for saveWhole(). Unbuffered, so that every write meets the
// disk at once: a buffered QSaveFile only meets it at flush, which does not
// say why the disk refused.
bool openWhole(QSaveFile& file);

// Writes bytes into a file opened by openWhole() and puts it in place of the
// old one only when every byte reached the disk. Otherwise the file is left
// uncommitted, errorString() saying why, and the old one stays. A full disk
// or a size limit lets a large write take only part of its block without an
// error, so the rest is written again until the disk says why it refuses.
// Pictures and reports are drawn into memory and saved with this: their
// painters write in pieces and never look at what a write took.
bool saveWhole(QSaveFile& file, QByteArrayView bytes);

} // namespace dormivo
