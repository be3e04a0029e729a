// The About box cuts none of its own words, in any language or font.
#include "app/CAboutDlg.h"
#include "platform/StringTable.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dormivo {
namespace {

// A wording too long for its place fails here. Each label's size hint must fit its geometry, lie
// inside the box, and stay clear of the OK button and of the other label.
TEST(AboutBox, EachLineIsAsWideAsItsText) {
    struct Case {
        const char* name;
        const char* library; // none: the built-in English
        bool monospace;      // a font whose letters are all as wide as its widest
    };
    const Case cases[] = {
        {"English", nullptr, false},
        {"German", "MultiLang_ger.qm", false},
        {"Chinese", "MultiLang_chn.qm", false},
        {"English in a monospace font", nullptr, true},
        {"German in a monospace font", "MultiLang_ger.qm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringTable strings;
        if (c.library) {
            ASSERT_TRUE(strings.loadLibrary(QString::fromLatin1(c.library)));
        }
        CAboutDlg box(strings);
        if (c.monospace) {
            // The system fixed-width font at 9 points, set on the whole box before its labels are
            // measured.
            QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setPointSize(9);
            box.setFont(font);
        }
        auto* product = box.findChild<QLabel*>(QStringLiteral("productLine"));
        auto* rights = box.findChild<QLabel*>(QStringLiteral("rightsLine"));
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("ctl1"));
        ASSERT_TRUE(product && rights && ok);
        // The rights line is the table's string, unshortened.
        EXPECT_EQ(rights->text(), strings.load(text::kAboutRights));
        EXPECT_FALSE(rights->text().isEmpty());
        for (const QLabel* label : {product, rights}) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->sizeHint().width(), label->width());
            EXPECT_LE(label->sizeHint().height(), label->height());
            EXPECT_TRUE(box.rect().contains(label->geometry()));
            EXPECT_FALSE(label->geometry().intersects(ok->geometry()));
        }
        EXPECT_FALSE(product->geometry().intersects(rights->geometry()));
        EXPECT_TRUE(box.rect().contains(ok->geometry()));
    }
}

} // namespace
} // namespace dormivo
