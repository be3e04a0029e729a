/*
 * Builds the About box and lays it out in dialog units of its own font. Each label's template
 * rectangle grows to its text, the rights line moves down as far as the product line grew, and the
 * OK button and the box's fixed size move out by the same growth. The layout runs at construction
 * and again after every font change.
 */
#include "app/CAboutDlg.h"

#include "platform/StringTable.h"
#include "platform/Version.h"
#include "ui/Artwork.h"
#include "ui/DialogUnits.h"
#include "ui/PageFont.h"
#include "ui/SvgFrame.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace dormivo {

namespace {

// A label's template rectangle, grown to what its text needs.
QRect fitted(const QLabel& label, QRect rect) {
    // expandedTo keeps the template as the minimum: a short text never shrinks the rectangle, and
    // a long one widens or heightens it.
    rect.setSize(rect.size().expandedTo(label.sizeHint()));
    return rect;
}

} // namespace

CAboutDlg::CAboutDlg(const StringTable& strings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    initArtwork();
    setObjectName(QStringLiteral("dlg100"));
    setWindowTitle(QStringLiteral("Dormivo"));

    icon_ = new SvgFrame({windowIconPath()}, this);
    icon_->setObjectName(QStringLiteral("ctl128"));
    icon_->setFrameShape(QFrame::NoFrame);
    icon_->setPicture(0);

    // The comma is the full-width one, as the product line has always been written.
    product_ = new QLabel(QString::fromUtf8("Varnel Anti-Snoring Pillow Tool\xEF\xBC\x8C") +
                              QLatin1String(kVersion),
                          this);
    product_->setObjectName(QStringLiteral("productLine"));

    rights_ = new QLabel(strings.load(text::kAboutRights), this);
    rights_->setObjectName(QStringLiteral("rightsLine"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ctl1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    QFont font = pageFont();
    font.setPointSize(9);
    setFont(font);
    layOut();
}

void CAboutDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Dialog units come from the font, so a new font means new places for every control.
    if (event->type() == QEvent::FontChange)
        layOut();
}

void CAboutDlg::layOut() {
    const DialogUnits du(font());
    icon_->setGeometry(du.rect(14, 14, 20, 20));
    const QRect productTemplate = du.rect(42, 14, 114, 8);
    const QRect product = fitted(*product_, productTemplate);
    // A taller product line pushes the rights line down by as much.
    const QRect rightsTemplate =
        du.rect(42, 26, 114, 8).translated(0, product.bottom() - productTemplate.bottom());
    const QRect rights = fitted(*rights_, rightsTemplate);
    product_->setGeometry(product);
    rights_->setGeometry(rights);

    // If the wider label ends 10 pixels past the template's right edge, the OK button moves right
    // and the box widens by 10; a narrower text gives a negative value, clamped to 0 below.
    const int wider = std::max(product.right(), rights.right()) - productTemplate.right();
    // Measured against the untranslated rights template, so this includes both the product line's
    // push and the rights line's own growth.
    const int lower = rights.bottom() - du.rect(42, 26, 114, 8).bottom();
    const QSize grown(std::max(0, wider), std::max(0, lower));
    ok_->setGeometry(du.rect(113, 41, 50, 14).translated(grown.width(), grown.height()));
    setFixedSize(du.size(QSize(170, 62)) + grown);
}

} // namespace dormivo
