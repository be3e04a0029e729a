/*
 * Fills a PeriodReport from a recording file and narrows it to a period. readPeriodReport gathers
 * every night's figures and label through a RecordingIndex, then the remark and the journal's
 * tags, and last reapplies the report's stored period. choosePeriod, tagNamesOf and periodTags
 * then work on what the report holds.
 */
#include "analysis/report/PeriodReport.h"

#include "analysis/RecordingRemark.h"
#include "analysis/journal/JournalFile.h"
#include "analysis/journal/JournalTags.h"
#include "analysis/journal/NightJournal.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace dormivo {

bool readPeriodReport(const QString& path, const StringTable& strings,
                      const IndexOptions& indexOptions, PeriodReport& report) {
    // Qt's file-name encoding gives the byte path that RecordingIndex and recordingRemark take.
    const std::string file = QFile::encodeName(path).toStdString();
    RecordingIndex index(indexOptions);
    // A default FiguresReading has no cancel flag and no progress; when the open fails, the
    // report's nights are left as they were.
    if (!index.open(file, FiguresReading{}))
        return false;
    report.nights.clear();
    report.labels.clear();
    const bool read = index.allFigures([&](std::size_t position, const NightFigures& figures) {
        const std::string& label = index.nights()[position].nightLabel;
        report.nights.push_back({position, nightDate(label), figures});
        report.labels.push_back(label);
        return true;
    });
    if (!read)
        return false;
    report.recording = QFileInfo(path).fileName();
    report.remark = QString::fromLatin1(recordingRemark(file));
    NightJournal journal;
    report.journalError.clear();
    // The error text is kept only when the journal is Unreadable; any other result clears it.
    if (readJournal(journalPath(path), journal, &report.journalError) != JournalRead::Unreadable)
        report.journalError.clear();
    report.tags = journalNightTags(journal, report.labels, strings);
    // The period already in the report is kept; its days and positions are worked out again for
    // the new nights.
    choosePeriod(report, report.period);
    return true;
}

void choosePeriod(PeriodReport& report, const Period& period) {
    report.period = period;
    report.days = periodDays(report.nights, period);
    report.positions = nightsInPeriod(report.nights, period);
}

std::vector<std::string> tagNamesOf(const NightTags& tags, std::size_t position) {
    std::vector<std::string> names;
    if (position >= tags.ofNight.size())
        return names;
    for (const std::string& tag : tags.ofNight[position]) {
        const auto used = std::find(tags.inUse.begin(), tags.inUse.end(), tag);
        const auto at = static_cast<std::size_t>(used - tags.inUse.begin());
        // A tag with no entry in names at its place in inUse is shown as its own text.
        names.push_back(at < tags.names.size() ? tags.names[at] : tag);
    }
    return names;
}

NightTags periodTags(const PeriodReport& report) {
    NightTags tags;
    // ofNight is copied whole, since it is indexed by night position.
    tags.ofNight = report.tags.ofNight;
    for (std::size_t t = 0; t < report.tags.inUse.size(); ++t) {
        const std::string& tag = report.tags.inUse[t];
        const bool used = std::any_of(
            report.positions.begin(), report.positions.end(), [&](std::size_t position) {
                const auto& own = position < tags.ofNight.size() ? tags.ofNight[position]
                                                                 : std::vector<std::string>{};
                return std::find(own.begin(), own.end(), tag) != own.end();
            });
        if (!used)
            continue;
        tags.inUse.push_back(tag);
        if (t < report.tags.names.size())
            tags.names.push_back(report.tags.names[t]);
    }
    return tags;
}

} // namespace dormivo
