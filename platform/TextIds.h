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
// Looks and About
inline constexpr TextId kViewMenu{557, 32};
inline constexpr TextId kLookMenu{558, 32};
inline constexpr TextId kHelpMenu{559, 32};
inline constexpr TextId kAboutCommand{563, 48};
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
