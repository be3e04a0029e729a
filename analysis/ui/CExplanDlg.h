#pragma once

#include <QDialog>

namespace dormivo {

class StringTable;
class SvgFrame;

// Explains the figures of the analysis page with one picture, in the
// language of the loaded language library; OK closes it.
class CExplanDlg : public QDialog {
    Q_OBJECT
public:
    explicit CExplanDlg(const StringTable& strings, QWidget* parent = nullptr);

    // The picture shown: the language library's, else the built-in English one.
    QString picturePath() const { return picturePath_; }

private:
    QString picturePath_;
};

} // namespace dormivo
