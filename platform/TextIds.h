#pragma once

namespace dormivo {

// A text of the string table as one place of the program uses it: its string
// id and the buffer it is loaded into (characters, terminator included). A
// longer translation is cut to fit, so the same id may be listed twice when
// two places give it buffers of different sizes.
struct TextId {
    int id;
    int capacity;
};

// Every text the program loads by id, in one table.
namespace text {

// Monitoring page
inline constexpr TextId kMonitorTitle{500, 96};
inline constexpr TextId kStart{501, 10};
inline constexpr TextId kScheduleGroup{502, 48};
inline constexpr TextId kStartTimeLabel{503, 16};
inline constexpr TextId kStartDateLabel{504, 16};
inline constexpr TextId kEndTimeLabel{505, 32};
inline constexpr TextId kEndDateLabel{506, 32};
inline constexpr TextId kRemarksLabel{507, 16};
inline constexpr TextId kLiveActionCaption{508, 48};
inline constexpr TextId kLiveSnoringCaption{509, 48};
inline constexpr TextId kHeavySnoring{510, 48};
inline constexpr TextId kSignificantSnoring{511, 48};
inline constexpr TextId kModerateToSignificantSnoring{512, 64};
inline constexpr TextId kModerateSnoring{513, 48};
inline constexpr TextId kLightSnoring{514, 48};
inline constexpr TextId kNoSnoring{515, 48};
inline constexpr TextId kLiveSensorCaption{516, 48};
inline constexpr TextId kDataAnalysis{517, 32};
inline constexpr TextId kNoLinkMessage{518, 128};
inline constexpr TextId kLinkFailedAtTime{523, 128};
inline constexpr TextId kEndBeforeStartMessage{524, 256};
inline constexpr TextId kExpiredMessage{525, 256};
inline constexpr TextId kNoFileMessage{526, 256};
inline constexpr TextId kInformationCaption{547, 16};
inline constexpr TextId kRecordingQuit{548, 32};
// A start that finds no file to record into: the chosen file and its reason,
// the default file and its reason (or the one file when both are the same),
// each reason one of the three below or the system's own words.
inline constexpr TextId kNoFileOpened{800, 512};
inline constexpr TextId kNoFileOpenedOne{801, 256};
inline constexpr TextId kReasonPermission{802, 64};
inline constexpr TextId kReasonNoFolder{803, 64};
inline constexpr TextId kReasonDiskFull{804, 64};
inline constexpr TextId kScheduleCancelled{805, 64};
// Shown while the pillow's port (%1) refuses the user, who must join the
// group (%2) that may open it: under the lamp as a note, in full as the lamp
// label's tooltip.
inline constexpr TextId kPortRefusedNote{806, 160};
inline constexpr TextId kPortRefusedTip{807, 256};

// Countdown window
inline constexpr TextId kRecordingLamp{519, 16};
inline constexpr TextId kRemainingRecordingTime{520, 32};
inline constexpr TextId kTimeLeftUntilStart{521, 64};
inline constexpr TextId kStop{522, 16};

// Analysis screen
inline constexpr TextId kAnalysisTitle{527, 64};
inline constexpr TextId kSnoringCaption{528, 24};
inline constexpr TextId kLevelCaption{529, 24};
inline constexpr TextId kHeadCaption{530, 24};
inline constexpr TextId kPositionCaption{531, 24};
inline constexpr TextId kPillowCaption{532, 24};
inline constexpr TextId kActionCaption{533, 24};
inline constexpr TextId kNightSelection{535, 32};
inline constexpr TextId kStartTimeCaption{503, 24};
inline constexpr TextId kEndTimeNext{536, 24};
inline constexpr TextId kTotalActualSnoringTime{537, 64};
inline constexpr TextId kTotalPillowActionTime{538, 64};
inline constexpr TextId kEffectiveness{541, 24};
inline constexpr TextId kPrint{543, 12};
inline constexpr TextId kBack{544, 8};
inline constexpr TextId kExplanation{545, 12};
inline constexpr TextId kExplanationOk{546, 12};
inline constexpr TextId kExplanationPicture{325, 64};

// Main window menus and status bar
inline constexpr TextId kFileMenu{550, 32};
inline constexpr TextId kOpenCommand{551, 32};
inline constexpr TextId kPrintCommand{552, 32};
inline constexpr TextId kPrintPreviewCommand{553, 32};
inline constexpr TextId kPrintSetupCommand{554, 32};
inline constexpr TextId kExitCommand{555, 32};
inline constexpr TextId kRecordingStatus{556, 64};
inline constexpr TextId kRecordingReread{590, 128};
// Looks and About
inline constexpr TextId kViewMenu{557, 32};
inline constexpr TextId kLookMenu{558, 32};
inline constexpr TextId kHelpMenu{559, 32};
inline constexpr TextId kAboutCommand{563, 48};
inline constexpr TextId kAboutRights{808, 96};
// Nights overview
inline constexpr TextId kNightsOverviewCommand{570, 48};
inline constexpr TextId kNightsOverviewTitle{571, 64};
inline constexpr TextId kOverviewTasSeries{572, 64};
inline constexpr TextId kOverviewTpaSeries{573, 64};
inline constexpr TextId kOverviewEffectivenessSeries{574, 48};
inline constexpr TextId kOverviewNoFigures{575, 48};
inline constexpr TextId kOverviewNightTip{576, 160};
inline constexpr TextId kOverviewReading{577, 64};
inline constexpr TextId kOverviewCancelled{578, 64};
inline constexpr TextId kOverviewCancel{579, 16};
// The chart view's context menu (menu 119)
inline constexpr TextId kCutCommand{560, 32};
inline constexpr TextId kCopyCommand{561, 32};
inline constexpr TextId kPasteCommand{562, 32};
// Statistics across nights
inline constexpr TextId kStatisticsCommand{600, 48};
inline constexpr TextId kStatisticsTitle{601, 96};
// The periods, in the order of PeriodKind up to All.
inline constexpr TextId kPeriodTitles[] = {{602, 32}, {603, 32}, {604, 32},
                                           {605, 32}, {606, 32}, {607, 32}};
inline constexpr TextId kStatisticsFrom{608, 16};
inline constexpr TextId kStatisticsTo{609, 16};
inline constexpr TextId kStatisticsCopy{610, 24};
inline constexpr TextId kNightsFigure{611, 64};
inline constexpr TextId kDatesFigure{612, 64};
inline constexpr TextId kNightsWithFiguresFigure{613, 64};
inline constexpr TextId kOnPillowFigure{614, 64};
inline constexpr TextId kOnPillowPerDateFigure{615, 64};
inline constexpr TextId kSnoringFigure{616, 64};
inline constexpr TextId kSnoringPerHourFigure{617, 64};
inline constexpr TextId kMeanEffectivenessFigure{618, 64};
inline constexpr TextId kMedianEffectivenessFigure{619, 64};
inline constexpr TextId kLongestSnoringRunFigure{620, 64};
inline constexpr TextId kZoneShareFigure{621, 96};
inline constexpr TextId kZoneSnoringPerHourFigure{622, 96};
// The head zones in the order of HeadZone (right, centre, left): as a row
// names them, and within a sentence.
inline constexpr TextId kZoneNames[] = {{623, 32}, {624, 32}, {625, 32}};
inline constexpr TextId kZoneNamesInLine[] = {{626, 32}, {627, 32}, {628, 32}};
inline constexpr TextId kPerHour{629, 32};
inline constexpr TextId kNightsBehind{630, 32};
inline constexpr TextId kTagSnoringWith{631, 128};
inline constexpr TextId kTagSnoringWithout{632, 128};
inline constexpr TextId kTagEffectivenessWith{633, 128};
inline constexpr TextId kTagEffectivenessWithout{634, 128};
inline constexpr TextId kReadingZones{635, 256};
inline constexpr TextId kReadingTag{636, 256};
inline constexpr TextId kReadingNothingStandsOut{637, 128};
inline constexpr TextId kReadingNoNight{638, 128};
inline constexpr TextId kChosenPeriodTitle{639, 32};
// Events of a night and the sleep journal
inline constexpr TextId kNightEventsCommand{640, 48};
inline constexpr TextId kJournalCommand{641, 48};
inline constexpr TextId kNightEventsTitle{642, 96};
inline constexpr TextId kEventsSummary{643, 192};
inline constexpr TextId kShowSnoringEpisodes{644, 48};
inline constexpr TextId kShowPillowActions{645, 48};
inline constexpr TextId kShowLinkGaps{646, 48};
inline constexpr TextId kSortEventsBy{647, 32};
inline constexpr TextId kEventsByTime{648, 32};
inline constexpr TextId kEventsByDuration{649, 48};
inline constexpr TextId kEventColumn{650, 32};
inline constexpr TextId kEventStartColumn{651, 32};
inline constexpr TextId kEventEndColumn{652, 32};
inline constexpr TextId kEventDurationColumn{653, 32};
inline constexpr TextId kEventLevelColumn{654, 48};
inline constexpr TextId kEventQuietColumn{655, 48};
inline constexpr TextId kSnoringEpisode{656, 48};
inline constexpr TextId kPillowAction{657, 48};
inline constexpr TextId kLinkGap{658, 48};
inline constexpr TextId kYes{659, 16};
inline constexpr TextId kNo{660, 16};
inline constexpr TextId kSelectEventOnChart{661, 48};
inline constexpr TextId kJournalButton{662, 32};
inline constexpr TextId kNightJournalLine{663, 256};
inline constexpr TextId kNoJournalEntry{664, 96};
inline constexpr TextId kJournalTitle{665, 96};
inline constexpr TextId kJournalTags{666, 32};
// The built-in tags, in the order the journal lists them.
inline constexpr TextId kBuiltinTagNames[] = {{667, 48}, {668, 48}, {669, 48}, {670, 48},
                                              {671, 48}, {672, 48}, {673, 48}};
inline constexpr TextId kOwnTag{674, 32};
inline constexpr TextId kAddTag{675, 24};
inline constexpr TextId kJournalNote{676, 32};
inline constexpr TextId kJournalNotWritten{677, 320};
// Months and years at a glance: the overview's choices and lines, the
// period report and the exports
inline constexpr TextId kOverviewPeriodLabel{700, 24};
inline constexpr TextId kOverviewChosenDates{705, 32};
inline constexpr TextId kOverviewBarsLabel{708, 24};
inline constexpr TextId kOverviewPerNight{709, 24};
inline constexpr TextId kOverviewPerWeek{710, 24};
inline constexpr TextId kOverviewPerMonth{711, 24};
inline constexpr TextId kOverviewSnoringTrend{712, 80};
inline constexpr TextId kOverviewEffectivenessTrend{713, 64};
inline constexpr TextId kOverviewSnoringPerHour{714, 64};
inline constexpr TextId kOverviewTagged{715, 32};
inline constexpr TextId kOverviewMinutesAxis{716, 16};
inline constexpr TextId kOverviewHundredAxis{717, 24};
inline constexpr TextId kOverviewDetails{718, 192};
inline constexpr TextId kOverviewDetailsTrend{719, 96};
inline constexpr TextId kOverviewDetailsTags{720, 32};
inline constexpr TextId kOverviewDetailsNight{721, 64};
inline constexpr TextId kOverviewNoNights{722, 64};
inline constexpr TextId kOverviewWeekOf{723, 32};
inline constexpr TextId kOverviewKeys{724, 160};
inline constexpr TextId kOverviewZoomIn{725, 24};
inline constexpr TextId kOverviewZoomOut{726, 24};
inline constexpr TextId kOverviewEffectivenessMean{727, 48};
inline constexpr TextId kExportReportCommand{730, 32};
inline constexpr TextId kExportCsvCommand{731, 32};
inline constexpr TextId kExportReportTitle{732, 48};
inline constexpr TextId kExportNightPages{734, 64};
inline constexpr TextId kPdfFilter{735, 48};
inline constexpr TextId kCsvFilter{736, 48};
inline constexpr TextId kExportFailed{737, 160};
inline constexpr TextId kExportProgress{738, 64};
inline constexpr TextId kExportWritten{739, 96};
inline constexpr TextId kReportTitle{745, 48};
inline constexpr TextId kReportRecording{746, 24};
inline constexpr TextId kReportRemark{747, 24};
inline constexpr TextId kReportPeriod{748, 24};
inline constexpr TextId kReportPeriodDays{749, 32};
inline constexpr TextId kReportPrinted{750, 24};
inline constexpr TextId kReportStatistics{751, 64};
inline constexpr TextId kReportOverview{752, 64};
inline constexpr TextId kReportNights{753, 64};
inline constexpr TextId kReportNightColumn{754, 24};
inline constexpr TextId kReportOnPillowColumn{755, 32};
inline constexpr TextId kReportSnoringColumn{756, 24};
inline constexpr TextId kReportPerHourColumn{757, 32};
inline constexpr TextId kReportTasColumn{758, 16};
inline constexpr TextId kReportTpaColumn{759, 16};
inline constexpr TextId kReportWhyColumn{761, 24};
inline constexpr TextId kReportPage{763, 32};
inline constexpr TextId kReportNightsCount{764, 48};
inline constexpr TextId kReportNoAnsweredSnoring{765, 64};
// The chart's readout of the bucket under the pointer.
inline constexpr TextId kReadoutPastTheEnd{830, 96};
inline constexpr TextId kReadoutLinkLost{831, 96};
inline constexpr TextId kReadoutSample{832, 160};
inline constexpr TextId kReadoutNoCells{833, 16};
// What a screen reader says of the chart, and of the monitoring page's
// monitors and file box.
inline constexpr TextId kChartName{780, 48};
inline constexpr TextId kChartDescription{781, 256};
inline constexpr TextId kLampName{834, 48};
inline constexpr TextId kLampNoLink{835, 96};
inline constexpr TextId kLampFlowing{836, 96};
inline constexpr TextId kLampWaiting{837, 96};
inline constexpr TextId kSensorCellName{838, 48};
inline constexpr TextId kSensorCellHead{839, 64};
inline constexpr TextId kSensorCellFree{840, 64};
inline constexpr TextId kLevelRowName{841, 96};
inline constexpr TextId kLevelRowReached{842, 64};
inline constexpr TextId kLevelRowNotReached{843, 64};
inline constexpr TextId kActionPictureName{844, 48};
inline constexpr TextId kActionAtRest{845, 96};
inline constexpr TextId kActionRearView{846, 96};
inline constexpr TextId kActionSideView{847, 96};
inline constexpr TextId kFileBoxName{848, 48};
inline constexpr TextId kFileBoxDescription{782, 128};
inline constexpr TextId kBrowseName{849, 48};
inline constexpr TextId kBrowseDescription{783, 128};
// The File menu's recent files.
inline constexpr TextId kRecentFileGone{784, 160};
// The name of the look with this command id (205 to 210, 215 to 219).
constexpr TextId lookName(int commandId) {
    return {commandId, 48};
}

} // namespace text
} // namespace dormivo
