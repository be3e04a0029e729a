#pragma once

#include <QColor>
#include <QFrame>

namespace dormivo {

// One snoring row or sensor cell: a bordered blank field filled with the
// colour of its state, and what a screen reader says of that state.
class MonitorCell : public QFrame {
    Q_OBJECT
public:
    MonitorCell(QFrame::Shadow shadow, QWidget* parent = nullptr);

    // What a screen reader says of the cell while it is on (a row the level
    // reaches, a cell the head rests on) and while it is off.
    void setStateDescriptions(const QString& on, const QString& off);
    // Repaints only when the colour changes.
    void setFill(const QColor& colour, bool on);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    bool on_ = false;
    QString onDescription_;
    QString offDescription_;
};

} // namespace dormivo
