#include "app/CAboutDlg.h"

#include "platform/Version.h"
#include "ui/Artwork.h"
#include "ui/DialogUnits.h"
#include "ui/PageFont.h"
#include "ui/SvgFrame.h"

#include <QLabel>
#include <QPushButton>

namespace dormivo {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    initArtwork();
    setObjectName(QStringLiteral("dlg100"));
    setWindowTitle(QStringLiteral("Dormivo"));
    QFont font = pageFont();
    font.setPointSize(9);
    setFont(font);
    const DialogUnits du(font);
    setFixedSize(du.size(QSize(170, 62)));

    auto* icon = new SvgFrame({windowIconPath()}, this);
    icon->setObjectName(QStringLiteral("ctl128"));
    icon->setFrameShape(QFrame::NoFrame);
    icon->setGeometry(du.rect(14, 14, 20, 20));
    icon->setPicture(0);

    // The comma is the full-width one, as the product line has always been written.
    auto* product = new QLabel(QString::fromUtf8("Varnel Anti-Snoring Pillow Tool\xEF\xBC\x8C") +
                                   QLatin1String(kVersion),
                               this);
    product->setObjectName(QStringLiteral("productLine"));
    product->setGeometry(du.rect(42, 14, 114, 8));

    auto* rights = new QLabel(QStringLiteral("Free software under GPL-3.0-or-later"), this);
    rights->setObjectName(QStringLiteral("rightsLine"));
    rights->setGeometry(du.rect(42, 26, 114, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ctl1"));
    ok->setGeometry(du.rect(113, 41, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace dormivo
