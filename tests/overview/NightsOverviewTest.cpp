// The nights overview window, offscreen.
#include "analysis/overview/NightsOverview.h"
#include "platform/StringTable.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace dormivo {
namespace {

QString fixture(const char* name) {
    return QString::fromStdString(test::fixturePath(name));
}

class Overview : public ::testing::Test {
protected:
    void openAndWait(const QString& path) {
        QSignalSpy finished(&overview, &NightsOverview::finished);
        overview.open(path);
        ASSERT_TRUE(finished.wait(5000));
    }

    QBarSet* set(const QString& name) const {
        for (QAbstractSeries* series : overview.chartView()->chart()->series()) {
            if (auto* bars = qobject_cast<QBarSeries*>(series)) {
                for (QBarSet* s : bars->barSets())
                    if (s->label() == name)
                        return s;
            }
        }
        return nullptr;
    }
    static std::vector<double> values(const QBarSet* set) {
        std::vector<double> v;
        for (int i = 0; i < set->count(); ++i)
            v.push_back(set->at(i));
        return v;
    }
    // The nights under the hatched marks: the middles of their steps.
    std::vector<double> markedNights() const {
        std::vector<double> nights;
        for (QAbstractSeries* series : overview.chartView()->chart()->series()) {
            if (series->name() != QStringLiteral("No figures (NA)"))
                continue;
            const QList<QPointF> edge = static_cast<QAreaSeries*>(series)->upperSeries()->points();
            for (qsizetype i = 0; i + 3 < edge.size(); i += 4)
                nights.push_back((edge[i].x() + edge[i + 3].x()) / 2);
        }
        return nights;
    }
    // The line's pieces, each as its nights.
    std::vector<std::vector<double>> linePieces() const {
        std::vector<std::vector<double>> pieces;
        for (QAbstractSeries* series : overview.chartView()->chart()->series()) {
            if (series->type() != QAbstractSeries::SeriesTypeLine)
                continue;
            std::vector<double> nights;
            for (const QPointF& p : static_cast<QLineSeries*>(series)->points())
                nights.push_back(p.x());
            pieces.push_back(nights);
        }
        return pieces;
    }
    // Where category `night` stands in the chart's viewport, halfway up.
    QPoint pointOf(int night) const {
        QChart* chart = overview.chartView()->chart();
        const QPointF inChart(chart->mapToPosition(QPointF(night, 0)).x(),
                              chart->plotArea().center().y());
        return overview.chartView()->mapFromScene(chart->mapToScene(inChart));
    }

    StringTable strings;
    NightsOverview overview{strings};
};

TEST_F(Overview, NightsWithoutFiguresAreMarkedNotDrawnAsZero) {
    openAndWait(fixture("refused_and_empty.gnf"));
    ASSERT_EQ(overview.nights().size(), 4u);
    EXPECT_EQ(markedNights(), (std::vector<double>{1, 2}));
    EXPECT_EQ(values(set(QStringLiteral("Total actual snoring time (min)"))),
              (std::vector<double>{1, 0, 0, 0.5}));
    EXPECT_EQ(values(set(QStringLiteral("Total pillow action time (min)"))),
              (std::vector<double>{1.5, 0, 0, 1}));
    EXPECT_EQ(linePieces(), (std::vector<std::vector<double>>{{0}, {3}}))
        << "the effectiveness line breaks at the nights without figures";

    const QString refused = overview.nightTip(1);
    for (const char* part : {"[2013-06-31 22:00:00]", "Range: - - -", "TPA: NA",
                             "Effectiveness: NA", "The night's label holds no valid date."})
        EXPECT_TRUE(refused.contains(QLatin1String(part))) << part << "\n" << refused.toStdString();
    EXPECT_TRUE(overview.nightTip(2).contains(QLatin1String("Empty record!!")));
    EXPECT_EQ(overview.nightTip(0), "[2013-06-01 22:30:15]\nRange: [22:30:15] - [22:32:15]\n"
                                    "TAS: 60s\nTPA: 90s\nEffectiveness: 33%");
    EXPECT_EQ(overview.findChild<QLabel*>(QStringLiteral("overviewStatus"))->text(),
              fixture("refused_and_empty.gnf") + " - nights: 4");
    EXPECT_FALSE(overview.running());
}

TEST_F(Overview, HoveringANightShowsItsFigures) {
    overview.resize(900, 500);
    overview.show();
    openAndWait(fixture("refused_and_empty.gnf"));
    QWidget* viewport = overview.chartView()->viewport();
    for (int night : {2, 0}) {
        QTest::mouseMove(viewport, pointOf(night));
        EXPECT_TRUE(QToolTip::isVisible()) << night;
        EXPECT_EQ(QToolTip::text(), overview.nightTip(std::size_t(night)));
    }
}

TEST_F(Overview, DoubleClickingANightAsksForIt) {
    overview.resize(900, 500);
    overview.show();
    openAndWait(fixture("refused_and_empty.gnf"));
    QSignalSpy chosen(&overview, &NightsOverview::nightChosen);
    QWidget* viewport = overview.chartView()->viewport();
    for (int night : {3, 1, 0}) {
        EXPECT_EQ(overview.nightAt(pointOf(night)), night);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointOf(night));
    }
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(chosen.size(), 3) << "outside the plot nothing is chosen";
    EXPECT_EQ(chosen[0][0].toInt(), 3);
    EXPECT_EQ(chosen[1][0].toInt(), 1);
    EXPECT_EQ(chosen[2][0].toInt(), 0);
}

TEST_F(Overview, OpeningAgainDropsWhatTheRunBeforeStillHadUnderWay) {
    overview.open(fixture("three_nights.gnf"));
    openAndWait(fixture("refused_and_empty.gnf"));
    QTest::qWait(50);
    ASSERT_EQ(overview.nights().size(), 4u);
    EXPECT_EQ(overview.nights()[0].date, "2013-06-01");
    EXPECT_EQ(set(QStringLiteral("Total actual snoring time (min)"))->count(), 4);
    EXPECT_EQ(markedNights(), (std::vector<double>{1, 2}));
}

TEST_F(Overview, AYearOfNightsDatesSomeOfThemLegibly) {
    std::string text;
    for (int night = 0; night < 126; ++night) {
        char marker[64];
        std::snprintf(marker, sizeof marker, "TAMOSTART:[2013-%02d-%02d 22:00:00][1][1]\r\n",
                      night / 28 + 1, night % 28 + 1);
        text += marker;
        text += "[22:00:00]:[2][1f0][1]\r\n[22:00:30]:[0][1f0][1]\r\n";
    }
    const test::TempFile file(text);
    openAndWait(QString::fromStdString(file.path()));
    ASSERT_EQ(overview.nights().size(), 126u);
    QCategoryAxis* dates = nullptr;
    for (QAbstractAxis* axis : overview.chartView()->chart()->axes(Qt::Horizontal))
        dates = qobject_cast<QCategoryAxis*>(axis);
    ASSERT_NE(dates, nullptr);
    const QStringList labels = dates->categoriesLabels();
    EXPECT_GE(labels.size(), 20);
    EXPECT_LE(labels.size(), 40);
    for (const QString& label : labels) {
        const auto night = static_cast<std::size_t>(dates->endValue(label));
        EXPECT_EQ(label.toStdString(), overview.nights().at(night).date) << "dated where it stands";
    }
    EXPECT_EQ(dates->min(), -0.5);
    EXPECT_EQ(dates->max(), 125.5) << "every night has its place";
}

TEST_F(Overview, AFileThatCannotBeReadSaysSo) {
    openAndWait(QStringLiteral("/nonexistent/dormivo/none.gnf"));
    EXPECT_TRUE(overview.nights().empty());
    EXPECT_EQ(overview.findChild<QLabel*>(QStringLiteral("overviewStatus"))->text(),
              "No file data founded!");
}

} // namespace
} // namespace dormivo
