#pragma once

#include "charts/NightChartView.h"

#include <QWidget>

namespace dormivo::test {

// A chart view for frame tests that draws nothing. It keeps where the window
// asked it to report the pointer to, in `pointer` when given one.
struct BlankChart final : QWidget, NightChartView {
    explicit BlankChart(QWidget* parent, ChartPointerListener** pointer = nullptr)
        : QWidget(parent), pointer_(pointer) {}
    QWidget* widget() override { return this; }
    void OnInitialUpdate() override {}
    int clientWidth() const override { return width(); }
    void showChart(const ChartRequest&) override {}
    void clearNight() override {}
    void filePrint() override {}
    void filePrintPreview() override {}
    void filePrintSetup() override {}
    void setPointerListener(ChartPointerListener* listener) override {
        if (pointer_)
            *pointer_ = listener;
    }

private:
    ChartPointerListener** pointer_;
};

} // namespace dormivo::test
