#pragma once

#include <QStringList>
#include <QWidget>

namespace dormivo {

class StringTable;

// The pane left of the chart: the three bands' titles, upright, and the 26
// row numbers with their ticks.
class CNewFormView : public QWidget {
    Q_OBJECT
public:
    CNewFormView(const StringTable& strings, int screenHeight, QWidget* parent = nullptr);

    const QStringList& bandCaptions() const { return bandCaptions_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList bandCaptions_;
    int screenHeight_;
};

} // namespace dormivo
