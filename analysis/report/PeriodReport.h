#pragma once

#include "analysis/PeriodStatistics.h"
#include "analysis/RecordingIndex.h"
#include "analysis/StatisticsTable.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace dormivo {

class StringTable;

// What the report of a period shows of a recording: every night with its
// figures, label and journal tags, the remark above its first night, and the
// nights that lie in the period.
struct PeriodReport {
    QString recording; // the file's name as the user reads it
    QString remark;
    std::vector<DatedNight> nights;  // every night of the recording
    std::vector<std::string> labels; // as the file holds them (Latin-1)
    NightTags tags;
    // Why the journal beside the recording could not be read; its tags are
    // then left out.
    QString journalError;

    Period period{PeriodKind::All, {}, {}};
    PeriodDays days;
    std::vector<std::size_t> positions; // the nights in the period
    QDateTime printed;
};

// Reads a recording for its report: the nights' figures through the night
// index (worked out on all processors where it holds none), the remark, and
// the journal beside it with each night's tags named in the language of
// `strings`. False when the recording cannot be read.
bool readPeriodReport(const QString& path, const StringTable& strings,
                      const IndexOptions& indexOptions, PeriodReport& report);

// The nights of the report that lie in `period`.
void choosePeriod(PeriodReport& report, const Period& period);

// The tags of a night as the sleeper reads them.
std::vector<std::string> tagNamesOf(const NightTags& tags, std::size_t position);

// The report's tags with only those in use that a night of its period
// carries: the statistics compare nights by those.
NightTags periodTags(const PeriodReport& report);

} // namespace dormivo
