#pragma once

namespace dormivo {

// The program's fixed English texts: messages, captions and labels that no
// language library replaces. Everything else a user reads comes from the
// string table (TextIds.h).
namespace fixed {

// Start-up
inline constexpr const char* kAlreadyRunning = "The application data tool had already run!";

// Monitoring page: lamp label, captions and questions
inline constexpr const char* kUsbLabel = "   USB";
inline constexpr const char* kScheduledLabel = "SCHEDULED";
inline constexpr const char* kRecordingLabel = "RECORDING";
inline constexpr const char* kConfirmationCaption = "Confirmation";
inline constexpr const char* kWarningCaption = "WARNING";
inline constexpr const char* kQuitRecordingQuestion = "Do you want to quit current recording?";
inline constexpr const char* kQuitWhileRecordingQuestion =
    "It is under data recording, do you want to quit?";
inline constexpr const char* kFileWriteFailedAtTime =
    "Data recording file can not be written at time";
inline constexpr const char* kRecordingQuit = "recording quit";
inline constexpr const char* kForeignFileMessage =
    "The selected file is not of pillow data recording format, please select correct file or "
    "input new file!";
inline constexpr const char* kWarningPrefix = "WARNING: ";
// Shown while the pillow's port refuses the user: under the lamp as a note
// naming the port's group (%1), in full as the lamp label's tooltip naming
// the port (%1) and its group (%2).
inline constexpr const char* kPortRefusedNote =
    "The pillow's port was refused: join the %1 group and log in again.";
inline constexpr const char* kPortRefusedTip =
    "Permission to open %1 was refused. Add the user to the %2 group (sudo usermod -aG "
    "%2 $USER), then log out and in again.";

// Analysis screen
inline constexpr const char* kAnalysisCaption = "Dormivo";
inline constexpr const char* kNoFileData = "No file data founded!";
inline constexpr const char* kEmptyRecord = "Empty record!!";

} // namespace fixed
} // namespace dormivo
