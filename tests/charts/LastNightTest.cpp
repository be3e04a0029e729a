/*
 * Checks findLastNight, which searches a night file from its end, against listNightsInText, the
 * search from the start. Each case's text is written to a temporary file, the result kind must
 * match, and a Found night must equal the last one the forward listing returns. The cases put
 * night headers across a block boundary, inside or right after another marker, or cut off by the
 * end of the file.
 */
#include "tools/report/LastNight.h"
#include "tests/support/NightText.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace dormivo {
namespace {

std::string header(const char* time) {
    // Each header is 39 bytes: the marker with its colon, a bracketed timestamp, two bracketed
    // fields and CRLF.
    return std::string("TAMOSTART:[2013-05-07 ") + time + "][1][1]\r\n";
}

TEST(LastNight, FoundFromTheEndAsTheSearchFromTheStartFindsIt) {
    const std::size_t block = std::size_t{1} << 20;
    const std::string night = header("22:00:00") + "[22:00:00]:[0][0][0]\r\n";
    struct Case {
        const char* name;
        std::string text;
        LastNightSearch result;
    };
    // In the block case the tail is block + 4 - 39 bytes long, so the file totals 2 * block + 4
    // bytes. A final block of that size then begins 4 bytes into the header that starts at byte
    // block.
    const Case cases[] = {
        {"three nights", "Remarks:x\r\n" + header("21:00:00") + night + header("23:00:00") + night,
         LastNightSearch::Found},
        {"a marker across the last block's start",
         std::string(block, 'x') + header("22:30:00") + std::string(block + 4 - 39, 'y'),
         LastNightSearch::Found},
        {"a marker in the label of the one before", "TAMOSTART:" + header("22:10:00"),
         LastNightSearch::Found},
        {"a marker ten letters after another", "TAMOSTARTx" + header("22:20:00"),
         LastNightSearch::Found},
        {"a marker right after another", night + "TAMOSTART" + header("22:20:00"),
         LastNightSearch::Undecided},
        {"a label cut by the end", night + "TAMOSTART:[2013", LastNightSearch::Found},
        {"markers running into each other", night + "TAMOSTARTAMOSTART:[2013-05-07 22:00:00]",
         LastNightSearch::Undecided},
        {"no night", "Remarks:nothing recorded\r\n", LastNightSearch::NoNight},
        {"an empty file", "", LastNightSearch::NoNight},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(QStringLiteral("night.gnf")).toStdString();
        // Binary mode keeps the CRLF line ends, and trunc replaces the previous case's file. The
        // temporary stream closes at the end of the statement, so the file is complete before
        // findLastNight reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        singlenight found;
        ASSERT_EQ(findLastNight(path, found), c.result);
        if (c.result == LastNightSearch::Found) {
            EXPECT_EQ(found, listNightsInText(c.text).back());
        }
    }
}

TEST(LastNight, AFileThatCannotBeReadFails) {
    singlenight found;
    // A path under a missing directory cannot be opened and must give ReadFailed, not NoNight.
    EXPECT_EQ(findLastNight("/nonexistent/dormivo/night.gnf", found), LastNightSearch::ReadFailed);
}

} // namespace
} // namespace dormivo
