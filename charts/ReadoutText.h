#pragma once

#include <QString>

namespace dormivo {

struct BucketReading;
class StringTable;

// The readout of a bucket as the status bar shows it, in the language of the
// string table.
QString readoutText(const StringTable& strings, const BucketReading& reading);

} // namespace dormivo
