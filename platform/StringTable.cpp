#include "platform/StringTable.h"

#include "platform/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace dormivo {

namespace {

struct Entry {
    int id;
    const char* text;
};

// Sorted by id. Texts are UTF-8.
constexpr Entry kEnglish[] = {
    {100, "OLE 初始化失败。请确保 OLE 库是正确的版本。"},
    {125, "Customize..."},
    // The looks of the analysis screen, by their command ids.
    {205, "&Plain"},
    {206, "Office &XP"},
    {207, "&Desktop"},
    {208, "Office 200&3"},
    {209, "Visual Studio 200&5"},
    {210, "Visual Studio 200&8"},
    {215, "Office 2007 &Blue"},
    {216, "Office 2007 Blac&k"},
    {217, "Office 2007 &Silver"},
    {218, "Office 2007 &Aqua"},
    {219, "&Windows 7"},
    {306, "Edit"},
    // The explanation picture of the language, a compiled-in resource.
    {325, ":/artwork/explanation-325-en.svg"},
    {500, "Varnel Anti-Snoring Pillow Data Monitor Tool - v" DORMIVO_VERSION},
    {501, "START"},
    {502, "Recording Schedule"},
    {503, "START Time"},
    {504, "START Date"},
    {505, "END Time(Per day)"},
    {506, "END Date"},
    {507, "REMARKS"},
    {508, "LIVE ACTION MONITOR"},
    {509, "LIVE SNORING MONITOR"},
    {510, "Heavy snoring"},
    {511, "Significant snoring"},
    {512, "Moderate to significant snoring"},
    {513, "Moderate snoring"},
    {514, "Light snoring"},
    {515, "No snoring"},
    {516, "LIVE SENSOR MONITOR"},
    {517, "Data Analysis"},
    {518, "USB connection is not established ,recording can not be launched"},
    {519, "Recording"},
    {520, "Remaining Recording Time"},
    {521, "Time left until START Recording"},
    {522, "STOP"},
    {523, "USB connection is failed at time"},
    {524, "The scheduled end date shall not be ealier than the start date,please check the filled "
          "date before launching the schedule!"},
    {525, "The scheduled date expires and the schedule will never happen, please check the filled "
          "date before launching the schedule!"},
    {526, "No recording file is associated, please input file firstly!"},
    {527, "Varnel Anti-Snoring Pillow Data Analysis Tool - v" DORMIVO_VERSION},
    {528, "Snoring"},
    {529, "Level"},
    {530, "Head"},
    {531, "Position"},
    {532, "Pillow"},
    {533, "Action"},
    {535, "Night Recording Selection"},
    {536, "End Time(next)"},
    {537, "Total Actual Snoring Time"},
    {538, "Total Pillow Action Time"},
    {541, "Effectiveness"},
    {543, "Print"},
    {544, "Back"},
    {545, "Explanation"},
    {546, "OK"},
    {547, "Information"},
    {548, "recording quit"},
    {550, "&File"},
    {551, "&Open...\tCtrl+O"},
    {552, "&Print...\tCtrl+P"},
    {553, "Print Pre&view"},
    {554, "P&rint Setup..."},
    {555, "E&xit"},
    // %1 the recording file, %2 the number of nights in it.
    {556, "%1 - nights: %2"},
    {557, "&View"},
    {558, "&Look"},
    {559, "&Help"},
    {560, "Cu&t\tCtrl+X"},
    {561, "&Copy\tCtrl+C"},
    {562, "&Paste\tCtrl+V"},
    {563, "&About Dormivo..."},
    {570, "&Nights overview...\tCtrl+N"},
    // %1 the recording file.
    {571, "Nights overview - %1"},
    {572, "Total actual snoring time (min)"},
    {573, "Total pillow action time (min)"},
    {574, "Effectiveness (%)"},
    {575, "No figures (NA)"},
    // %1 the night's label, %2 and %3 the range, %4 TAS, %5 TPA, %6 effectiveness.
    {576, "%1\nRange: %2 - %3\nTAS: %4\nTPA: %5\nEffectiveness: %6"},
    // %1 the number of nights read so far.
    {577, "Nights read: %1..."},
    {578, "Cancelled; nights read: %1"},
    {579, "Cancel"},
    {590, "The recording changed since its nights were listed: they were read again."},
    {600, "&Statistics...\tCtrl+T"},
    // %1 the recording file.
    {601, "Statistics - %1"},
    {602, "Last night"},
    {603, "Last 7 days"},
    {604, "Last 30 days"},
    {605, "Last 90 days"},
    {606, "Last 365 days"},
    {607, "All nights"},
    {608, "&From:"},
    {609, "&To:"},
    {610, "C&opy"},
    {611, "Nights"},
    {612, "Dates"},
    {613, "Nights with figures"},
    {614, "Time on the pillow"},
    {615, "Time on the pillow per date (mean)"},
    {616, "Snoring time"},
    {617, "Snoring per hour on the pillow"},
    {618, "Effectiveness (mean)"},
    {619, "Effectiveness (median)"},
    {620, "Longest snoring run"},
    // %1 a zone of the pillow as a row names it.
    {621, "%1: share of time on the pillow"},
    {622, "%1: snoring per hour"},
    {623, "Right third"},
    {624, "Middle third"},
    {625, "Left third"},
    // The zones within a sentence (see 635).
    {626, "right third"},
    {627, "middle third"},
    {628, "left third"},
    // %1 minutes of snoring per hour on the pillow.
    {629, "%1 min/h"},
    // %1 a figure, %2 the number of nights behind it.
    {630, "%1 (n = %2)"},
    // %1 a journal tag.
    {631, "Nights with “%1”: snoring per hour"},
    {632, "Nights without “%1”: snoring per hour"},
    {633, "Nights with “%1”: effectiveness"},
    {634, "Nights without “%1”: effectiveness"},
    // %1 the period, %2 and %4 two zones (626 to 628), %3 and %5 their snoring per hour.
    {635, "%1: snoring per hour on the %2: %3, on the %4: %5."},
    // %1 the period, %2 a journal tag, %3 and %5 snoring per hour on the
    // nights with it and without it, %4 and %6 the numbers of those nights.
    {636, "%1: snoring per hour on nights with “%2”: %3 (n = %4), without: %5 (n = %6)."},
    {637, "%1: no figure stands out from the others of its kind."},
    {638, "%1: no night lies in this period."},
    {639, "Chosen range"},
    {640, "&Events of this night\tCtrl+E"},
    {641, "&Journal...\tCtrl+J"},
    // %1 the night's label.
    {642, "Events of this night - %1"},
    // %1 the number of snoring episodes, %2 their time together, %3 the
    // longest, %4 the pillow actions followed by quiet, %5 all actions.
    {643, "Snoring episodes: %1, together %2, longest %3.  Actions followed by quiet: %4 of %5."},
    {644, "&Snoring episodes"},
    {645, "&Pillow actions"},
    {646, "&Link gaps"},
    {647, "S&ort by:"},
    {648, "Time"},
    {649, "Duration, longest first"},
    {650, "Event"},
    {651, "Start"},
    {652, "End"},
    {653, "Duration"},
    {654, "Peak level / state"},
    {655, "Snoring stopped"},
    {656, "Snoring episode"},
    {657, "Pillow action"},
    {658, "Link gap"},
    {659, "yes"},
    {660, "no"},
    {661, "Select on the &chart"},
    {662, "&Journal..."},
    // %1 the night's tags and the first line of its note.
    {663, "Journal: %1"},
    {664, "No journal entry for this night."},
    // %1 the night's label.
    {665, "Journal - %1"},
    {666, "Tags"},
    {667, "Alcohol"},
    {668, "Late meal"},
    {669, "Congestion"},
    {670, "Medication"},
    {671, "Exercise"},
    {672, "Stress"},
    {673, "Other position aids"},
    {674, "&Own tag:"},
    {675, "&Add"},
    {676, "&Note:"},
    // %1 the journal's file, %2 the reason.
    {677, "The journal %1 could not be written: %2\n\nWhat you typed is kept; press OK again once "
          "the journal can be written."},
    // The overview of many nights.
    {700, "&Period:"},
    {705, "Chosen dates"},
    {708, "&Bars:"},
    {709, "Per night"},
    {710, "Per week"},
    {711, "Per month"},
    {712, "Snoring per hour on the pillow, 7-night average (min/h)"},
    {713, "Effectiveness, 7-night average (%)"},
    {714, "Snoring per hour on the pillow (min/h)"},
    {715, "Journal tags"},
    {716, "min"},
    {717, "% | min/h"},
    // %1 the date, week or month, %2 its nights, %3 time on the pillow, %4
    // snoring time, %5 snoring per hour, %6 TAS, %7 TPA, %8 effectiveness.
    {718, "%1: %2 night(s); on the pillow %3; snoring %4 (%5); TAS %6; TPA %7; "
          "effectiveness %8"},
    // %1 snoring per hour, %2 effectiveness.
    {719, "7-night average: %1, effectiveness %2"},
    {720, "Tags: %1"},
    // %1 which night, %2 of how many, %3 its label.
    {721, "Night %1 of %2: %3"},
    {722, "No night lies in this period."},
    {723, "Week of %1"},
    {724, "Left and right choose a night, up and down a night of the same bar, Enter opens it "
          "on the analysis page; + and - zoom, the wheel zooms, dragging pans."},
    {725, "Zoom &in"},
    {726, "Zoom &out"},
    {727, "Effectiveness, mean (%)"},
    // The exports and the period report.
    {730, "&Export report..."},
    {731, "Export &CSV..."},
    {732, "Export report"},
    {734, "Add each &night's page as Print prints it"},
    {735, "PDF files (*.pdf)"},
    {736, "CSV files (*.csv)"},
    // %1 the file, %2 the reason.
    {737, "%1 could not be written: %2"},
    {738, "Writing the report: page %1..."},
    {739, "Written: %1"},
    {745, "Nights report"},
    {746, "Recording:"},
    {747, "Remark:"},
    {748, "Period:"},
    // %1 the first day, %2 the last.
    {749, "%1 to %2"},
    {750, "Printed:"},
    {751, "Statistics of the period"},
    {752, "The nights of the period"},
    {753, "Every night of the period"},
    {754, "Night"},
    {755, "On the pillow"},
    {756, "Snoring"},
    {757, "min/h"},
    {758, "TAS"},
    {759, "TPA"},
    {761, "NA because"},
    // %1 this page, %2 all pages.
    {763, "Page %1 of %2"},
    // %1 nights, %2 dates.
    {764, "%1 night(s) on %2 date(s)"},
    {765, "no snoring the pillow answered"},
    {780, "Night chart"},
    // %1 the night, %2 and %3 the range, %4 TAS, %5 TPA, %6 effectiveness.
    {781, "Night %1, range %2 to %3: total actual snoring time %4, total pillow "
          "action time %5, effectiveness %6"},
    {782, "The .gnf file recordings are appended to; Data Analysis reads it"},
    {783, "Opens a dialog to choose the recording file"},
    // %1 the recording file.
    {784, "No longer found, removed from the recent files: %1"},
    // %1 the chosen file, %2 why it did not open, %3 the default file, %4 why.
    {800, "Recording is not started: %1 can not be opened (%2), nor can the default file %3 (%4)."},
    // %1 the file, %2 why it did not open.
    {801, "Recording is not started: %1 can not be opened (%2)."},
    {802, "permission denied"},
    {803, "the folder does not exist"},
    {804, "the disk is full"},
    {805, "The schedule is cancelled."},
    // %1 the pillow's port, %2 the group that may open it.
    {806, "The pillow's port %1 was refused: join the %2 group and log in again."},
    {807, "Permission to open %1 was refused. Add the user to the %2 group (sudo usermod -aG %2 "
          "$USER), then log out and in again."},
    {808, "Free software under GPL-3.0-or-later"},
    // %1 the bucket's number.
    {830, "Bucket %1: empty, past the end of the night"},
    // %1 the bucket's time label, %2 its number.
    {831, "%1  Bucket %2: pillow link lost, no data"},
    // %1 the bucket's time label, %2 its number, %3 the level, %4 the set cells, %5 the action.
    {832, "%1  Bucket %2: snoring level %3, sensor cells %4, pillow action %5"},
    {833, "none"},
    {834, "USB connection lamp"},
    {835, "Grey: the pillow is not connected"},
    {836, "Green: the pillow is connected and sends data"},
    {837, "Yellow: waiting for the scheduled START Time"},
    // %1 the cell's number, 0 to 11.
    {838, "Sensor cell %1"},
    {839, "The head rests on this cell"},
    {840, "Free"},
    // %1 the row's caption.
    {841, "Snoring level row: %1"},
    {842, "Reached by the snoring level"},
    {843, "Not reached"},
    {844, "Pillow action picture"},
    {845, "The head at rest"},
    {846, "The pillow acts, seen from behind"},
    {847, "The pillow acts, seen from the side"},
    {848, "Recording file"},
    {849, "Choose the recording file"},
};

constexpr const char* kContext = "MultiLang";

QString cut(const QString& text, int bufferChars) {
    return bufferChars <= 0 ? QString() : text.left(bufferChars - 1);
}

} // namespace

StringTable::StringTable() = default;
StringTable::~StringTable() = default;

const char* StringTable::builtin(int id) {
    const auto* it = std::lower_bound(std::begin(kEnglish), std::end(kEnglish), id,
                                      [](const Entry& e, int v) { return e.id < v; });
    return it != std::end(kEnglish) && it->id == id ? it->text : nullptr;
}

QStringList StringTable::librarySearchPath() {
    QStringList dirs;
    if (QCoreApplication::instance()) {
        const QString executableDir = QCoreApplication::applicationDirPath();
        dirs << executableDir
             << QDir::cleanPath(executableDir + QStringLiteral("/" DORMIVO_DATA_FROM_BINARY));
    }
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << d + QStringLiteral("/dormivo");
    return dirs;
}

QString StringTable::findLibrary(const QString& fileName) {
    for (const QString& dir : librarySearchPath()) {
        const QString path = QDir(dir).filePath(fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

bool StringTable::loadLibrary(const QString& fileName) {
    for (const QString& dir : librarySearchPath()) {
        const QString path = QDir(dir).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(path)) {
            library_ = std::move(translator);
            libraryPath_ = path;
            return true;
        }
    }
    return false;
}

QString StringTable::load(TextId text) const {
    if (library_)
        return cut(library_->translate(kContext, QByteArray::number(text.id).constData()),
                   text.capacity);
    const char* builtinText = builtin(text.id);
    return builtinText ? cut(QString::fromUtf8(builtinText), text.capacity) : QString();
}

} // namespace dormivo
