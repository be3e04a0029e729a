/*
 * Builds the controls under a night chart and drives the analysis of a recording through flow_, an
 * AnalysisFlow. OnInitialUpdate creates the controls, places them from the layout of the context's
 * screen class, and loads the recording. Each choice of night, start, end, dragged range or event
 * range goes through flowForChart, which first hands flow_ the chart's current client width. Every
 * resulting AnalysisView goes to RefreshAnalysis, which sets the selectors, the totals and the
 * chart. Controls are found again by the object name "ctl<id>", so creation, layout and refresh
 * must use the same ids.
 */
#include "analysis/ui/CUnderFormView.h"

#include "analysis/ui/CExplanDlg.h"
#include "charts/NightChartView.h"
#include "layout/AnalysisPageLayout.h"
#include "platform/FixedTexts.h"
#include "platform/StringTable.h"
#include "ui/Artwork.h"
#include "ui/PageFont.h"
#include "ui/PageMessages.h"
#include "ui/SvgFrame.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace dormivo {

namespace {

// Example: 1058 becomes "ctl1058", the name that placeControls and RefreshAnalysis look up.
QString controlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

// The selectors' own captions and frame stand where the page's template put
// them: over and around the three selectors.
constexpr int kSelectorCaptionTop = 18;
// The frame starts at y = 4 and is 72 pixels high, so it encloses the captions at y = 18 and the
// selectors below them.
constexpr int kSelectorFrameTop = 4;
constexpr int kSelectorFrameHeight = 72;

const QColor kSeparatorColour(192, 192, 192);

// The widest texts a closed selector must show whole: a night's label, and
// the time of day that begins a range entry (its bucket number may be cut).
const QString kNightSample = QStringLiteral("[0000-00-00 00:00:00]");
const QString kTimeSample = QStringLiteral("[00:00:00]");

// The least width that shows `sample` whole in a closed selector.
int selectorWidthFor(const QComboBox& combo, const QString& sample) {
    // The style is asked for the full combo size around a text field of the sample's width, so the
    // arrow and frame are included whatever the style.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QFontMetrics metrics = combo.fontMetrics();
    // The style writes the text a pixel in from each side of its field.
    const QSize text(metrics.horizontalAdvance(sample) + 2, metrics.height());
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &combo).width();
}

// The supposable time and EIS: computed and kept, never shown.
const QStringList kHiddenControls{QStringLiteral("ctl1055"), QStringLiteral("ctl1059"),
                                  QStringLiteral("ctl1060"), QStringLiteral("ctl1061"),
                                  QStringLiteral("ctl1065")};

} // namespace

CUnderFormView::CUnderFormView(AnalysisPageContext context, NightChartView& chart, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), chart_(chart), flow_(chart.clientWidth()) {
    initArtwork();
    setObjectName(QStringLiteral("dlg101"));
    setFont(pageFont());
    setAutoFillBackground(true);
}

CUnderFormView::~CUnderFormView() = default;

QLabel* CUnderFormView::addLabel(int id, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(controlName(id));
    return label;
}

void CUnderFormView::OnInitialUpdate() {
    const StringTable& strings = context_.strings;
    addLabel(1052, context_.versionLine);

    auto* selectorFrame = new QGroupBox(this);
    selectorFrame->setObjectName(controlName(1066));
    auto* valueFrame = new QGroupBox(this);
    valueFrame->setObjectName(controlName(1057));
    addLabel(1086, strings.load(text::kNightSelection));
    addLabel(1087, strings.load(text::kStartTimeCaption));
    addLabel(1088, strings.load(text::kEndTimeNext));

    const auto makeSelector = [this](int id) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(controlName(id));
        // The system's font, as the template gives the selectors none.
        combo->setFont(QFont());
        return combo;
    };
    nightSelector_ = makeSelector(812);
    startSelector_ = makeSelector(820);
    endSelector_ = makeSelector(821);
    // activated fires only on a user's choice, so the setCurrentIndex calls in RefreshAnalysis and
    // LoadRecordingFile do not run these handlers again. LoadRecordingFile calls OnNightChosen
    // itself.
    connect(nightSelector_, &QComboBox::activated, this, [this] { OnNightChosen(); });
    connect(startSelector_, &QComboBox::activated, this, [this] { OnStartChosen(); });
    connect(endSelector_, &QComboBox::activated, this, [this] { OnEndChosen(); });

    const auto makeButton = [this](int id, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(controlName(id));
        return button;
    };
    print_ = makeButton(1201, strings.load(text::kPrint));
    back_ = makeButton(1014, strings.load(text::kBack));
    explanation_ = makeButton(1206, strings.load(text::kExplanation));
    connect(print_, &QPushButton::clicked, this, [this] { chart_.filePrint(); });
    connect(back_, &QPushButton::clicked, this, &CUnderFormView::onBack);
    connect(explanation_, &QPushButton::clicked, this, &CUnderFormView::onExplanation);

    addLabel(1053, strings.load(text::kTotalActualSnoringTime));
    addLabel(1054, strings.load(text::kTotalPillowActionTime));
    addLabel(1055, QString());

    QLabel* effectiveness = addLabel(1056, strings.load(text::kEffectiveness));
    // The value font is the effectiveness label's own font at 18 pixels and DemiBold, and it is
    // shared with the label beside it.
    valueFont_ = effectiveness->font();
    valueFont_.setPixelSize(18);
    valueFont_.setWeight(QFont::DemiBold);
    effectiveness->setFont(valueFont_);
    // These starting texts stay until the first RefreshAnalysis overwrites them.
    QLabel* er = addLabel(1058, QStringLiteral(" 0%"));
    er->setFont(valueFont_);
    er->setFrameShape(QFrame::Box);
    er->setAlignment(Qt::AlignCenter);

    for (int hidden : {1059, 1060, 1061})
        addLabel(hidden, QString());
    addLabel(1063, QStringLiteral("0s"));
    addLabel(1064, QStringLiteral("0s"));
    addLabel(1065, QString());

    logo_ = new SvgFrame({logoPath()}, this);
    logo_->setObjectName(controlName(1068));
    logo_->setFrameShape(QFrame::Box);
    logo_->setPicture(0);

    // Placing needs every control to exist, since placeControls finds them by name and skips any
    // it cannot find.
    placeControls();
    // Controls made after the page was shown start hidden; the hidden figures
    // (supposable time, EIS) stay so.
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->setVisible(!kHiddenControls.contains(control->objectName()));
    // Loading comes last: it fills the night selector and shows a night through controls that must
    // already be placed.
    LoadRecordingFile();
}

void CUnderFormView::placeControls() {
    const AnalysisPageLayout layout = analysisPageLayout(context_.screenClass);
    for (const PageRect& r : layout.controls) {
        QWidget* control = findChild<QWidget*>(controlName(r.id));
        // An id in the layout with no matching control is skipped.
        if (!control)
            continue;
        // A drop-down list's rectangle includes its open list; the closed
        // selector is one line high, and wide enough for its entry in the
        // page's font whatever the class's table says.
        if (const auto* selector = qobject_cast<QComboBox*>(control)) {
            const QString& sample = selector == nightSelector_ ? kNightSample : kTimeSample;
            // Only the width can exceed the table's; the height is the closed selector's own hint.
            control->setGeometry(r.left, r.top,
                                 std::max(r.width, selectorWidthFor(*selector, sample)),
                                 control->sizeHint().height());
        } else {
            control->setGeometry(r.left, r.top, r.width, r.height);
        }
    }
    const std::pair<QWidget*, int> captions[] = {
        {nightSelector_, 1086}, {startSelector_, 1087}, {endSelector_, 1088}};
    for (const auto& [selector, id] : captions) {
        QWidget* caption = findChild<QWidget*>(controlName(id));
        // Each caption keeps its own hinted size and is aligned with its selector's left edge.
        caption->setGeometry(selector->x(), kSelectorCaptionTop, caption->sizeHint().width(),
                             caption->sizeHint().height());
    }
    const QRect night = nightSelector_->geometry();
    const QRect end = endSelector_->geometry();
    // The frame runs from 6 pixels left of the night selector to past the end selector. Example: a
    // left of 100 and a right of 400 give x = 94 and width 314.
    findChild<QWidget*>(controlName(1066))
        ->setGeometry(night.left() - 6, kSelectorFrameTop, end.right() - night.left() + 14,
                      kSelectorFrameHeight);
    separatorLeft_ = layout.separatorLeft;
    separatorRight_ = layout.separatorRight;
}

void CUnderFormView::LoadRecordingFile() {
    nightSelector_->clear();
    const QString path = context_.recordingPath();
    if (path.isEmpty()) {
        // Without a path, flow_ is cleared and the code goes on with no nights. It emits a count
        // of 0 and shows index -1.
        flow_.clear();
    } else if (!flow_.load(QFile::encodeName(path).toStdString())) {
        // A file that fails to load leaves the night selector empty and chooses no night.
        context_.messages.show(this, QString::fromLatin1(fixed::kNoFileData),
                               QString::fromLatin1(fixed::kAnalysisCaption),
                               MessageIcon::Information);
        emit recordingLoaded(path, 0);
        return;
    }
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(flow_.nights().size()));
    for (const singlenight& night : flow_.nights())
        labels.append(QString::fromLatin1(night.nightLabel));
    nightSelector_->addItems(labels);
    emit recordingLoaded(path, static_cast<int>(flow_.nights().size()));
    // The last night in the list is shown first.
    nightSelector_->setCurrentIndex(nightSelector_->count() - 1);
    OnNightChosen();
}

AnalysisFlow& CUnderFormView::flowForChart() {
    flow_.setChartClientWidth(chart_.clientWidth());
    return flow_;
}

void CUnderFormView::OnNightChosen() {
    const int chosen = nightSelector_->currentIndex();
    // The index is -1 when the selector is empty.
    const AnalysisView& view = flowForChart().chooseNight(chosen);
    // The file changed under the page: its nights are listed again and the
    // page opens as on a new file, never with other bytes under this label.
    if (view.status == NightStatus::RecordingChanged && !rereading_) {
        // rereading_ stops a loop. If the reread file still reports a change, the inner call shows
        // the night instead of loading again.
        rereading_ = true;
        LoadRecordingFile();
        rereading_ = false;
        emit recordingReread();
        return;
    }
    fillRangeSelectors();
    // A status message appears only for a real night, never for the -1 of an empty list.
    if (chosen >= 0)
        showNightStatus(view.status);
    RefreshAnalysis(view);
    emit nightShown();
}

void CUnderFormView::chooseNight(int index) {
    // Out-of-range indexes, and calls made before OnInitialUpdate created the selector, are
    // ignored.
    if (!nightSelector_ || index < 0 || index >= nightSelector_->count())
        return;
    nightSelector_->setCurrentIndex(index);
    OnNightChosen();
}

void CUnderFormView::fillRangeSelectors() {
    // The range entries belong to the chosen night, so both lists are rebuilt for every night.
    startSelector_->clear();
    endSelector_->clear();
    for (const std::string& entry : flow_.startEntries())
        startSelector_->addItem(QString::fromLatin1(entry));
    for (const std::string& entry : flow_.endEntries())
        endSelector_->addItem(QString::fromLatin1(entry));
}

void CUnderFormView::showNightStatus(NightStatus status) {
    // Ok needs no message. RecordingChanged is answered by rereading the file in OnNightChosen.
    if (status == NightStatus::Ok || status == NightStatus::RecordingChanged)
        return;
    context_.messages.show(this, QString::fromLatin1(nightStatusMessage(status)),
                           QString::fromLatin1(fixed::kAnalysisCaption), MessageIcon::Information);
}

void CUnderFormView::OnStartChosen() {
    RefreshAnalysis(flowForChart().chooseStart(startSelector_->currentIndex()));
}

void CUnderFormView::OnEndChosen() {
    RefreshAnalysis(flowForChart().chooseEnd(endSelector_->currentIndex()));
}

void CUnderFormView::chooseDraggedRange(int fromBucket, int toBucket) {
    RefreshAnalysis(flowForChart().chooseDragged(fromBucket, toBucket));
}

void CUnderFormView::chooseEventRange(int firstBucket, int lastBucket) {
    RefreshAnalysis(flowForChart().chooseAround(firstBucket, lastBucket));
}

void CUnderFormView::RefreshAnalysis(const AnalysisView& view) {
    // setCurrentIndex does not emit activated, so this does not loop back into OnStartChosen or
    // OnEndChosen.
    startSelector_->setCurrentIndex(view.startEntry);
    endSelector_->setCurrentIndex(view.endEntry);
    const TotalsTexts& texts = view.chart.texts.totals;
    const std::pair<int, const std::string*> values[] = {{1063, &texts.tas},
                                                         {1064, &texts.tpa},
                                                         {1065, &texts.tss},
                                                         {1058, &texts.er},
                                                         {1061, &texts.eis}};
    // Each value label is found by its name; the pairs tie each control id to one totals text.
    for (const auto& [id, value] : values)
        findChild<QLabel*>(controlName(id))->setText(QString::fromStdString(*value));
    chart_.showChart(view.chart);
    repaint();
}

void CUnderFormView::onBack() {
    // flow_ releases the recording before monitoring resumes. It is loaded again only when
    // backToMonitoring returns true.
    flow_.release();
    if (context_.backToMonitoring())
        LoadRecordingFile();
}

void CUnderFormView::onExplanation() {
    // The dialog is modal and lives on the stack until OK or close.
    CExplanDlg dialog(context_.strings, this);
    dialog.exec();
}

void CUnderFormView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(kSeparatorColour, 2));
    // Two grey lines, 2 pixels wide, run the page's full height at the x positions placeControls
    // took from the layout.
    for (int x : {separatorLeft_, separatorRight_})
        painter.drawLine(x, 0, x, height());
}

} // namespace dormivo
