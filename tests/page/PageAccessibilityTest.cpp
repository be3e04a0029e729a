// What a screen reader speaks of the monitoring page's monitors, file box
// and pickers: a name for each, and a description that follows the state.
#include "tests/page/PageFixture.h"

#include "recording/ui/LiveMonitorRules.h"
#include "ui/SvgFrame.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <set>

namespace dormivo::test {
namespace {

// Returns an empty string when the widget has no accessible interface, so such a widget fails the
// emptiness checks below.
QString spoken(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

QWidget* control(QWidget& page, const QString& name) {
    auto* widget = page.findChild<QWidget*>(name);
    // A missing widget is reported and the page is returned in its place, so the loops still run
    // to the end.
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget ? widget : &page;
}

QWidget* control(QWidget& page, int id) {
    // Controls are found by the object name ctl followed by the numeric id.
    return control(page, QStringLiteral("ctl%1").arg(id));
}

TEST(PageAccessibility, EveryMonitorAndTheFileBoxHaveANameAndADescription) {
    PageBench bench;
    auto page = bench.openPage();
    // The lamp box, the picture, the file box and its browse button, then every sensor cell and
    // every level row.
    std::vector<QWidget*> described{control(*page, 1041), control(*page, 1007),
                                    control(*page, 1028),
                                    control(*page, QStringLiteral("ctl1028Browse"))};
    for (int id : kSensorCellIds)
        described.push_back(control(*page, id));
    for (int id : kLevelRowIds)
        described.push_back(control(*page, id));
    std::set<QString> names;
    for (QWidget* widget : described) {
        const QString name = spoken(widget, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(spoken(widget, QAccessible::Description).isEmpty())
            << widget->objectName().toStdString();
        names.insert(name);
    }
    // A set drops duplicates, so equal sizes mean no two of these widgets share a name.
    EXPECT_EQ(names.size(), described.size()) << "each its own name";
    EXPECT_EQ(spoken(control(*page, 1037), QAccessible::Name), QStringLiteral("Sensor cell 11"))
        << "the leftmost cell shows bit 11";
    EXPECT_EQ(spoken(control(*page, 1014), QAccessible::Name),
              QStringLiteral("Snoring level row: Heavy snoring"));

    // The pickers are named by their labels.
    const std::pair<int, const char*> pickers[] = {{1023, "START Date"},
                                                   {1018, "START Time"},
                                                   {1024, "END Date"},
                                                   {1021, "END Time(Per day)"}};
    // Each picker must speak the caption shown beside it on the page.
    for (const auto& [id, label] : pickers)
        EXPECT_EQ(spoken(control(*page, id), QAccessible::Name), QString::fromLatin1(label)) << id;
}

TEST(PageAccessibility, DescriptionsFollowTheLampTheCellsAndThePicture) {
    PageBench bench;
    auto page = bench.openPage();
    QWidget* lamp = control(*page, 1041);
    const std::pair<int, const char*> lamps[] = {
        {2, "Green: the pillow is connected and sends data"},
        {3, "Yellow: waiting for the scheduled START Time"},
        {1, "Grey: the pillow is not connected"}};
    for (const auto& [value, description] : lamps) {
        // The description must follow each lamp change, including the return to grey at the end.
        page->setUsbLamp(value);
        EXPECT_EQ(spoken(lamp, QAccessible::Description), QString::fromLatin1(description));
    }

    FrameValues values;
    values.snoreLevel = 2;
    // Mask 0x801 sets bits 11 and 0, so the leftmost cell 1037 and cell 1025 carry the head while
    // 1036 is free; level 2 reaches row 1017 but not 1016.
    values.sensorMask = 0x801;
    bench.link.liveSample.store(values);
    // The refresh is what moves the stored sample into the cells' states and so into their
    // descriptions.
    page->refreshMonitorCells();
    const std::pair<int, const char*> cells[] = {{1037, "The head rests on this cell"},
                                                 {1036, "Free"},
                                                 {1025, "The head rests on this cell"},
                                                 {1017, "Reached by the snoring level"},
                                                 {1016, "Not reached"}};
    for (const auto& [id, description] : cells)
        EXPECT_EQ(spoken(control(*page, id), QAccessible::Description),
                  QString::fromLatin1(description))
            << id;

    // The cast takes control 1007 to be an SvgFrame; setPicture is called on it directly, without
    // the animator.
    auto* picture = static_cast<SvgFrame*>(control(*page, 1007));
    const std::pair<int, const char*> pictures[] = {{3, "The pillow acts, seen from the side"},
                                                    {2, "The pillow acts, seen from behind"},
                                                    {0, "The head at rest"}};
    for (const auto& [index, description] : pictures) {
        picture->setPicture(index);
        EXPECT_EQ(spoken(picture, QAccessible::Description), QString::fromLatin1(description));
    }
}

} // namespace
} // namespace dormivo::test
