/*
 * Builds a bucket's status-bar readout. It loads the string table's template for the reading's
 * kind and fills it with the time label and bucket number, and for a sample also with the snore
 * level, the cells and the action.
 */
#include "charts/ReadoutText.h"

#include "charts/BucketReadout.h"
#include "platform/StringTable.h"

#include <QStringList>

namespace dormivo {

// One arg() for all the values: a time label from a damaged file may hold
// "%2" itself.
QString readoutText(const StringTable& strings, const BucketReading& reading) {
    // fromLatin1 turns each byte into one character, so any label bytes convert without error.
    const QString label = QString::fromLatin1(reading.timeLabel);
    const QString bucket = QString::number(reading.bucket);
    switch (reading.kind) {
    case BucketReading::Kind::PastTheEnd:
        // A bucket past the end shows only its number, with no time label.
        return strings.load(text::kReadoutPastTheEnd).arg(bucket);
    case BucketReading::Kind::LinkLost:
        return strings.load(text::kReadoutLinkLost).arg(label, bucket);
    case BucketReading::Kind::Sample:
        break;
    }
    // The cells are joined by single spaces, so {3, 4, 7} becomes "3 4 7"; with no cells the
    // table's own no-cells text is used instead.
    QStringList cells;
    for (const int cell : reading.cells)
        cells << QString::number(cell);
    return strings.load(text::kReadoutSample)
        .arg(label, bucket, QString::number(reading.snoreLevel),
             cells.isEmpty() ? strings.load(text::kReadoutNoCells) : cells.join(u' '),
             QString::number(reading.action));
}

} // namespace dormivo
