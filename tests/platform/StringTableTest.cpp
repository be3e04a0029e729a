/*
 * Checks StringTable's built-in English texts and its cutting of texts to a buffer size. It also
 * checks that the translation libraries cover every built-in text with the same placeholders, and
 * that a missing library leaves the built-in table in use. main creates the application object
 * before any test runs.
 */
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace dormivo;

// TextId's second value acts as a buffer size that counts a terminator, so a size of 3 leaves two
// characters ("ST"). An id without a built-in text gives an empty string.
TEST(StringTable, BuiltinEnglishTextsAreCutToTheirBuffers) {
    StringTable table;
    EXPECT_FALSE(table.hasLibrary());
    EXPECT_EQ(table.load(text::kMonitorTitle),
              "Varnel Anti-Snoring Pillow Data Monitor Tool - v1.8.1");
    EXPECT_EQ(table.load(text::kAnalysisTitle),
              "Varnel Anti-Snoring Pillow Data Analysis Tool - v1.8.1");
    EXPECT_EQ(table.load(TextId{501, 3}), "ST");
    EXPECT_EQ(table.load(TextId{999, 256}), QString());
}

// Every id the program uses must have a built-in text: 100, 125, 306, and 500 to 548 except 534,
// 539, 540 and 542.
TEST(StringTable, EveryTextTheProgramUsesIsBuiltIn) {
    std::vector<int> ids = {100, 125, 306};
    for (int id = 500; id <= 548; ++id)
        if (id != 534 && id != 539 && id != 540 && id != 542)
            ids.push_back(id);
    for (int id : ids)
        EXPECT_NE(StringTable::builtin(id), nullptr) << id;
}

// The %1 .. %9 a text is filled in with, in any order.
QList<QChar> placeholders(const QString& text) {
    // Collects each distinct digit 1 to 9 that follows a '%', then sorts them, so "%2 of %1, %1"
    // gives 1 and 2. A '%' as the last character ends the scan.
    QList<QChar> found;
    for (qsizetype at = text.indexOf(QLatin1Char('%')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('%'), at + 1)) {
        const QChar digit = text.at(at + 1);
        if (digit >= QLatin1Char('1') && digit <= QLatin1Char('9') && !found.contains(digit))
            found.append(digit);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// In both libraries, every id from 100 to 999 that has a built-in text must load non-empty with a
// buffer of 1024 and keep the same placeholder set.
TEST(StringTable, LanguageLibrariesAreCompleteAndTranslated) {
    for (const char* name : {"MultiLang_chn.qm", "MultiLang_ger.qm"}) {
        StringTable table;
        ASSERT_TRUE(table.loadLibrary(QString::fromLatin1(name))) << name;
        for (int id = 100; id <= 999; ++id) {
            const char* english = StringTable::builtin(id);
            if (!english)
                continue;
            const QString translated = table.load(TextId{id, 1024});
            EXPECT_FALSE(translated.isEmpty()) << name << " lacks " << id;
            // A translation that loses a placeholder loses what fills it in.
            EXPECT_EQ(placeholders(translated), placeholders(QString::fromUtf8(english)))
                << name << " " << id;
        }
    }
    // A spot check that the Chinese library really replaces a text rather than falling back to
    // English.
    StringTable chinese;
    ASSERT_TRUE(chinese.loadLibrary(QStringLiteral("MultiLang_chn.qm")));
    EXPECT_EQ(chinese.load(text::kStart), QString::fromUtf8("开始"));
}

// The ids 640 to 699 that have built-in texts are checked again with a buffer of 512.
TEST(StringTable, TheEventsAndJournalTextsAreTranslated) {
    for (const char* name : {"MultiLang_chn.qm", "MultiLang_ger.qm"}) {
        StringTable table;
        ASSERT_TRUE(table.loadLibrary(QString::fromLatin1(name))) << name;
        for (int id = 640; id <= 699; ++id) {
            if (!StringTable::builtin(id))
                continue;
            EXPECT_FALSE(table.load(TextId{id, 512}).isEmpty()) << name << " lacks " << id;
        }
    }
    StringTable table;
    // The built-in table also holds the tag names; the entry at index 6 is checked.
    EXPECT_EQ(table.load(text::kBuiltinTagNames[6]), "Other position aids");
}

// The page, its printed footer, the overview and the chart's description
// call the figure by one Chinese word.
TEST(StringTable, ChineseCallsEffectivenessByOneWord) {
    // Texts are picked by "ffectiveness" without regard to case, so both "Effectiveness" and
    // "effectiveness" match. Requiring at least four of them keeps the loop from passing while
    // checking nothing.
    StringTable chinese;
    ASSERT_TRUE(chinese.loadLibrary(QStringLiteral("MultiLang_chn.qm")));
    int texts = 0;
    for (int id = 100; id <= 999; ++id) {
        const char* english = StringTable::builtin(id);
        if (!english || !QString::fromUtf8(english).contains(QLatin1String("ffectiveness"),
                                                             Qt::CaseInsensitive))
            continue;
        ++texts;
        EXPECT_TRUE(chinese.load(TextId{id, 256}).contains(QString::fromUtf8("有效率"))) << id;
    }
    EXPECT_GE(texts, 4) << "541, 574, 576, 781";
}

// A library that cannot be loaded returns false and leaves the table without a library, still
// giving the built-in English.
TEST(StringTable, MissingLibraryLeavesTheBuiltinTable) {
    StringTable table;
    EXPECT_FALSE(table.loadLibrary(QStringLiteral("MultiLang_Jap.qm")));
    EXPECT_FALSE(table.hasLibrary());
    EXPECT_EQ(table.load(text::kStop), "STOP");
}

// The application object is made before InitGoogleTest and lives through RUN_ALL_TESTS, so every
// test runs with one in place.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
