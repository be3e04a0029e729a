/*
 * Shows one picture in a fixed-size dialog with an OK button. Sizes and positions are given in
 * dialog units of the page font, so the dialog scales with that font. The picture comes from the
 * string table's path when that file exists, otherwise from explanationPicturePath.
 */
#include "analysis/ui/CExplanDlg.h"

#include "platform/StringTable.h"
#include "ui/Artwork.h"
#include "ui/DialogUnits.h"
#include "ui/PageFont.h"
#include "ui/SvgFrame.h"

#include <QFile>
#include <QPushButton>

namespace dormivo {

CExplanDlg::CExplanDlg(const StringTable& strings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    initArtwork();
    setObjectName(QStringLiteral("dlg326"));
    // The font is set before DialogUnits is built, because the dialog units are measured from it.
    setFont(pageFont());
    setWindowTitle(strings.load(text::kExplanation));

    picturePath_ = strings.load(text::kExplanationPicture);
    // An empty path or a missing file falls back to the path from explanationPicturePath.
    if (picturePath_.isEmpty() || !QFile::exists(picturePath_))
        picturePath_ = explanationPicturePath();

    const DialogUnits du(font());
    setFixedSize(du.size(QSize(354, 334)));

    auto* picture = new SvgFrame({picturePath_}, this);
    picture->setObjectName(QStringLiteral("ctl1062"));
    picture->setFrameShape(QFrame::Box);
    picture->setGeometry(du.rect(7, 4, 340, 308));
    picture->setPicture(0);

    auto* ok = new QPushButton(strings.load(text::kExplanationOk), this);
    ok->setObjectName(QStringLiteral("ctl1"));
    ok->setGeometry(du.rect(298, 319, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The dialog is centred on the parent's top-level window. Without a parent, its position is
    // left to the window system.
    if (parent)
        move(parent->window()->geometry().center() - rect().center());
}

} // namespace dormivo
