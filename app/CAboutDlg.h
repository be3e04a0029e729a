#pragma once

#include <QDialog>

namespace dormivo {

// The About box: the program's icon, its name and version, a rights line, OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace dormivo
