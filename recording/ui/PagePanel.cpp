/*
 * Builds the monitoring page's widget tree onto a dialog and hands back a PageControls holding
 * pointers to the widgets the page later drives. buildPagePanel stacks a dark display, with the
 * action picture, snoring rows and sensor cells, above a deck that puts the file, schedule and
 * remarks group beside a column of lamp, logo and buttons, with a hidden port note at the bottom.
 * Each helper creates its widgets under the parent it is given, fills its slots in the shared
 * PageControls and returns a widget or layout for its caller to place. Most controls get object
 * names of the form ctl plus a number.
 */
#include "recording/ui/PagePanel.h"

#include "platform/FixedTexts.h"
#include "platform/StringTable.h"
#include "recording/ui/CTamoButton.h"
#include "recording/ui/MonitorCell.h"
#include "recording/ui/PickerFormats.h"
#include "recording/ui/RemarksEdit.h"
#include "recording/ui/UsbLampBox.h"
#include "ui/Artwork.h"
#include "ui/SvgFrame.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dormivo {

namespace {

// The display that carries the live monitors takes the night blue of the
// artwork, so the pictures sit in it without a seam.
const QColor kDisplayBackground(20, 31, 54);
// Light text for the dark display, put on the text roles by displayPalette.
const QColor kDisplayText(214, 224, 240);
// Used only by caption, on its own label's WindowText.
const QColor kDisplayCaption(233, 196, 106);

// Id 1007 gives the object name ctl1007.
QString controlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

// Returns the same pointer, so creating, naming and storing a widget fit in one expression.
template <typename Widget> Widget* named(Widget* widget, int id) {
    widget->setObjectName(controlName(id));
    return widget;
}

QLabel* label(QWidget* parent, int id, const QString& text) {
    return named(new QLabel(text, parent), id);
}

// A monitor caption: small bold capitals spaced out, as printed on a front panel.
QLabel* caption(QWidget* parent, int id, const QString& text) {
    QLabel* c = label(parent, id, text);
    QFont f = c->font();
    f.setBold(true);
    // AbsoluteSpacing counts in pixels, so one pixel is added after each character.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    c->setFont(f);
    // The label's own palette overrides the kDisplayText it would otherwise inherit from the
    // display panel.
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, kDisplayCaption);
    c->setPalette(p);
    return c;
}

// Changes a copy taken by value; once it is set on the panel, child widgets without their own
// palette inherit it.
QPalette displayPalette(QPalette base) {
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        base.setColor(role, kDisplayBackground);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        base.setColor(role, kDisplayText);
    }
    // The frame-shading roles derive from the background so sunken borders stay visible on the
    // dark blue; lighter(190) scales the HSV value by 1.9, taking 54 to about 102.
    base.setColor(QPalette::Light, kDisplayBackground.lighter(190));
    base.setColor(QPalette::Midlight, kDisplayBackground.lighter(150));
    base.setColor(QPalette::Mid, kDisplayBackground.lighter(130));
    // darker(180) divides the value by 1.8, taking 54 to 30.
    base.setColor(QPalette::Dark, kDisplayBackground.darker(180));
    base.setColor(QPalette::Shadow, Qt::black);
    return base;
}

// A time picker gets up and down arrows and a date picker a calendar popup; both display formats
// follow the widget's locale.
QDateTimeEdit* picker(QWidget* parent, int id, bool timeFormat) {
    auto* edit = named(new QDateTimeEdit(parent), id);
    if (timeFormat) {
        edit->setDisplayFormat(pickerTimeFormat(edit->locale()));
        edit->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    } else {
        edit->setDisplayFormat(pickerDateFormat(edit->locale()));
        edit->setCalendarPopup(true);
    }
    return edit;
}

QWidget* snoringMonitor(QWidget* parent, const StringTable& strings, PageControls& controls) {
    // Object ids of the row labels, pairing by index with texts and kLevelRowIds; row 0 is heavy
    // snoring and the last row no snoring.
    static constexpr std::array<int, kLevelRows> labelIds{1078, 1079, 1080, 1081, 1082, 1083};
    static constexpr std::array<TextId, kLevelRows> texts{
        text::kHeavySnoring,    text::kSignificantSnoring, text::kModerateToSignificantSnoring,
        text::kModerateSnoring, text::kLightSnoring,       text::kNoSnoring};
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // Rows size from the font: at a 14 px font height a cell is 80 by 20 px.
    const int rowHeight = box->fontMetrics().height() + 6;
    for (int row = 0; row < kLevelRows; ++row) {
        auto* cell = named(new MonitorCell(QFrame::Sunken, box), kLevelRowIds[row]);
        cell->setFixedSize(rowHeight * 4, rowHeight);
        // The name wraps the row's own text, so a screen reader tells the rows apart by level.
        cell->setAccessibleName(strings.load(text::kLevelRowName).arg(strings.load(texts[row])));
        cell->setStateDescriptions(strings.load(text::kLevelRowReached),
                                   strings.load(text::kLevelRowNotReached));
        // Stored by row index, the same index refreshMonitorCells tests against the snore level.
        controls.levelRows[row] = cell;
        grid->addWidget(cell, row, 0);
        grid->addWidget(label(box, labelIds[row], strings.load(texts[row])), row, 1);
    }
    // Only the label column takes spare width; the cells keep their fixed size.
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox* sensorMonitor(QWidget* parent, const StringTable& strings, PageControls& controls) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("grpSensors"));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(5);
    // Minimum square of twice the font height; the row layout may widen the cells.
    const int height = group->fontMetrics().height() * 2;
    for (int cell = 0; cell < kSensorCells; ++cell) {
        // Cells are added left to right by index while their accessible number counts down, so the
        // leftmost carries the highest bit and the last cell bit 0.
        auto* c = named(new MonitorCell(QFrame::Plain, group), kSensorCellIds[cell]);
        c->setMinimumSize(height, height);
        // Numbered by the mask's bit, as the chart's head rows and its readout
        // number them.
        c->setAccessibleName(strings.load(text::kSensorCellName).arg(kSensorCells - 1 - cell));
        c->setStateDescriptions(strings.load(text::kSensorCellHead),
                                strings.load(text::kSensorCellFree));
        controls.sensorCells[cell] = c;
        row->addWidget(c);
    }
    return group;
}

QFrame* display(QWidget* parent, const StringTable& strings, PageControls& controls) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("displayPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    // Without autoFillBackground the Window colour would not be painted and the panel would show
    // its parent's background.
    panel->setAutoFillBackground(true);
    panel->setPalette(displayPalette(panel->palette()));

    // One frame holds every action picture; the page switches between them by index as the
    // animator reports changes.
    controls.actionFrame = named(new SvgFrame(actionPicturePaths(), panel), 1007);
    controls.actionFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls.actionFrame->setAspect(QSize(687, 225));
    controls.actionFrame->setMinimumWidth(300);
    controls.actionFrame->setAccessibleName(strings.load(text::kActionPictureName));
    // Pictures 1 and 2 show the rear view, 3 and 4 the side view.
    const QString rear = strings.load(text::kActionRearView);
    const QString side = strings.load(text::kActionSideView);
    controls.actionFrame->setPictureDescriptions(
        {strings.load(text::kActionAtRest), rear, rear, side, side});

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);
    // Row 0 holds both captions, row 1 the action picture beside the snoring rows, and rows 2 and
    // 3 the sensor caption and cells across both columns.
    grid->addWidget(caption(panel, 1076, strings.load(text::kLiveActionCaption)), 0, 0);
    grid->addWidget(caption(panel, 1077, strings.load(text::kLiveSnoringCaption)), 0, 1);
    grid->addWidget(controls.actionFrame, 1, 0, Qt::AlignTop);
    grid->addWidget(snoringMonitor(panel, strings, controls), 1, 1, Qt::AlignTop);
    grid->addWidget(caption(panel, 1084, strings.load(text::kLiveSensorCaption)), 2, 0, 1, 2);
    grid->addWidget(sensorMonitor(panel, strings, controls), 3, 0, 1, 2);
    // Stretches of 3 and 2 give the picture column three fifths of spare width; only row 1 takes
    // spare height, so the captions and sensor strip keep their size.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);
    return panel;
}

QGroupBox* schedule(QWidget* parent, const StringTable& strings, PageControls& controls) {
    auto* group = named(new QGroupBox(strings.load(text::kScheduleGroup), parent), 1070);
    // Created in reading order, which sets Qt's default tab order: start date, start time, end
    // date, end time.
    controls.startDate = picker(group, 1023, false);
    controls.startTime = picker(group, 1018, true);
    controls.endDate = picker(group, 1024, false);
    controls.endTime = picker(group, 1021, true);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Each picker is named by its label, for a screen reader and Alt+letter.
    const auto labelled = [&](int id, TextId text, QDateTimeEdit* picker, int row, int column) {
        QLabel* caption = label(group, id, strings.load(text));
        caption->setBuddy(picker);
        grid->addWidget(caption, row, column);
        grid->addWidget(picker, row, column + 1);
    };
    labelled(1072, text::kStartDateLabel, controls.startDate, 0, 0);
    labelled(1071, text::kStartTimeLabel, controls.startTime, 0, 3);
    labelled(1074, text::kEndDateLabel, controls.endDate, 1, 0);
    labelled(1073, text::kEndTimeLabel, controls.endTime, 1, 3);
    // Column 2 is an empty 12 px gap between the date pair in columns 0 and 1 and the time pair in
    // 3 and 4; only the picker columns stretch.
    grid->setColumnMinimumWidth(2, 12);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return group;
}

// Stacks the file row, schedule group, remarks label and remarks box; schedule is built here, so
// its pickers land in the same controls.
QGroupBox* recordingDeck(QWidget* parent, const StringTable& strings, PageControls& controls) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("grpControls"));

    controls.fileBox = named(new QLineEdit(group), 1028);
    // The placeholder shows only while the box is empty.
    controls.fileBox->setPlaceholderText(QStringLiteral("*.gnf"));
    controls.fileBox->setAccessibleName(strings.load(text::kFileBoxName));
    controls.fileBox->setAccessibleDescription(strings.load(text::kFileBoxDescription));
    controls.browse = new QToolButton(group);
    // Named by hand, as a suffix of the file box's name rather than an id of its own.
    controls.browse->setObjectName(QStringLiteral("ctl1028Browse"));
    controls.browse->setText(QStringLiteral("..."));
    controls.browse->setAccessibleName(strings.load(text::kBrowseName));
    controls.browse->setAccessibleDescription(strings.load(text::kBrowseDescription));
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(4);
    fileRow->addWidget(controls.fileBox, 1);
    fileRow->addWidget(controls.browse);

    controls.remarks = named(new RemarksEdit(kRemarksLimit, group), 1022);
    controls.remarks->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const int lines = 3;
    // Room for three lines plus 12 px: at 17 px line spacing that is 63 px.
    controls.remarks->setMinimumHeight(controls.remarks->fontMetrics().lineSpacing() * lines + 12);

    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addLayout(fileRow);
    column->addWidget(schedule(group, strings, controls));
    column->addWidget(label(group, 1075, strings.load(text::kRemarksLabel)));
    // Stretch 1 gives the remarks box all spare height in the group.
    column->addWidget(controls.remarks, 1);
    return group;
}

QLayout* sideColumn(QWidget* parent, const StringTable& strings, PageControls& controls) {
    // Starts with the fixed USB text, the same text the page puts back whenever the link is not
    // connected.
    controls.lampLabel = label(parent, 1043, QString::fromLatin1(fixed::kUsbLabel));
    controls.lampLabel->setAlignment(Qt::AlignCenter);
    QFont bold = controls.lampLabel->font();
    bold.setBold(true);
    controls.lampLabel->setFont(bold);

    // Sized so the lamp inside the group box comes out round.
    const int lamp = parent->fontMetrics().height() * 4;
    controls.lampBox = named(new UsbLampBox(parent), 1041);
    // At a 14 px font height lamp is 56, giving a box 69 px wide and 71 px high.
    controls.lampBox->setFixedSize(lamp + 6 + 7, lamp + 10 + 5);
    controls.lampBox->setAccessibleName(strings.load(text::kLampName));
    const QString noLink = strings.load(text::kLampNoLink);
    // Indexed by lamp value: 0 and 1 both read as no link, 2 as flowing, 3 as waiting.
    controls.lampBox->setLampDescriptions(
        {noLink, noLink, strings.load(text::kLampFlowing), strings.load(text::kLampWaiting)});

    // A one-picture frame; the page sets picture 0 to show it and -1 while the countdown window is
    // open.
    controls.logo = named(new SvgFrame({logoPath()}, parent), 1067);
    controls.logo->setFrameStyle(QFrame::NoFrame);
    controls.logo->setFixedSize(106, 53);

    // At a 14 px font height Data Analysis is at least 36 px high and START/STOP 44 px, 8 more.
    const int buttonHeight = parent->fontMetrics().height() * 2 + 8;
    controls.startButton = named(new CTamoButton(strings.load(text::kStart), parent), 1000);
    controls.startButton->setMinimumHeight(buttonHeight + 8);
    controls.dataAnalysis = named(new QPushButton(strings.load(text::kDataAnalysis), parent), 1);
    // As the dialog's default button it is pressed by Enter.
    controls.dataAnalysis->setDefault(true);
    controls.dataAnalysis->setMinimumHeight(buttonHeight);

    // The maker's logo heads the column, the lamp reads as the link's state
    // under it, and the two buttons sit at the bottom, nearest the hand.
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(controls.logo, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(controls.lampLabel);
    column->addWidget(controls.lampBox, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(controls.startButton);
    column->addSpacing(2);
    column->addWidget(controls.dataAnalysis);
    return column;
}

} // namespace

PageControls buildPagePanel(QDialog& page, const StringTable& strings) {
    PageControls controls;
    // The recording group takes spare width at stretch 1; the side column, added without stretch,
    // keeps its size hint.
    auto* deck = new QHBoxLayout;
    deck->setSpacing(10);
    deck->addWidget(recordingDeck(&page, strings, controls), 1);
    auto* side = sideColumn(&page, strings, controls);
    deck->addLayout(side);

    // Giving the page makes root its layout, which puts every widget added below on the page.
    auto* root = new QVBoxLayout(&page);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(10);
    // The display goes in without stretch and the deck with stretch 1, so a taller window grows
    // the remarks box rather than the display.
    root->addWidget(display(&page, strings, controls));
    root->addLayout(deck, 1);
    controls.portNote = new QLabel(&page);
    controls.portNote->setObjectName(QStringLiteral("portNote"));
    // Stays hidden until showPortRefusal finds a port refused for lack of permission.
    controls.portNote->hide();
    root->addWidget(controls.portNote);
    // Returned by value; the pointers stay valid for as long as the page owns the widgets.
    return controls;
}

} // namespace dormivo
