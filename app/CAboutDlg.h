#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace dormivo {

class StringTable;
class SvgFrame;

// The About box: the program's icon, its name and version, a rights line, OK.
// Each line is as wide as its text needs, in whatever font and language: the
// box grows rather than cut a word.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const StringTable& strings, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The template's places in the box's own font, each label widened to its
    // text, the OK button and the box's edges moved out as far.
    void layOut();

    SvgFrame* icon_ = nullptr;
    QLabel* product_ = nullptr;
    QLabel* rights_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace dormivo
