/*
 * Tests checkRecordingFile and fixRecordingExtension. checkRecordingFile looks for the first
 * 'TAMOSTART:' marker in a file and reports the file's kind along with the text found before the
 * marker. fixRecordingExtension gives a typed path a '.gnf' name. Content cases are written into a
 * temporary folder and checked by path, while the path cases use paths whose content the test does
 * not prepare.
 */
#include "recording/RecordingFile.h"

#include "tests/recording/RecordingTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dormivo {
namespace {

QByteArray linesBeforeMarker(int count) {
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}

// A content case: the file's bytes, the kind expected and the leading text expected. In that text
// each CR LF, and the CR CR LF that ends a remark's inner line, reads as a single LF.
struct CheckCase {
    const char* name;
    QByteArray content;
    RecordingFileKind kind;
    QString leadingText;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordingFileRecognition : public testing::TestWithParam<CheckCase> {};

TEST_P(RecordingFileRecognition, FindsTheFirstMarker) {
    const CheckCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("file.gnf");
    test::writeAll(path, c.content);
    const RecordingFileCheck r = checkRecordingFile(path);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.leadingText, c.leadingText);
}

// A header and its first sample, as a recording begins them.
const QByteArray kHeader = "TAMOSTART:[2013-05-07 09:05:03][1][1]\r\n[09:05:03]:[0][0][0]\r\n";

// An empty file counts as a recording with no leading text, while text with no marker, or the
// marker without its colon, is Foreign. Leading text is decoded as Latin-1 and cut to
// kLeadingTextLimit characters. In MarkerAcrossReadPieces the marker starts at offset 65532, so 4
// of its 10 bytes lie in the first 65536-byte piece and 6 in the next.
INSTANTIATE_TEST_SUITE_P(
    Contents, RecordingFileRecognition,
    testing::Values(CheckCase{"HeaderFirst", kHeader, RecordingFileKind::Recording, ""},
                    CheckCase{"RemarkThenHeader", "Remarks:Night 1\r\n" + kHeader,
                              RecordingFileKind::Recording, "Remarks:Night 1\n"},
                    CheckCase{"TwoLineLatin1Remark", "Remarks:Gr\xfcn\r\r\nzwei\r\n" + kHeader,
                              RecordingFileKind::Recording,
                              QStringLiteral(u"Remarks:Gr\u00fcn\nzwei\n")},
                    CheckCase{"MarkerOnLine3000", linesBeforeMarker(2999) + kHeader,
                              RecordingFileKind::Recording,
                              QString::fromLatin1(linesBeforeMarker(2999).replace("\r\n", "\n"))},
                    CheckCase{"MarkerInsideALine", "noise TAMOSTART:[x]\r\n",
                              RecordingFileKind::Recording, "noise "},
                    // The file is read in pieces of 64 KiB; the marker straddles two.
                    CheckCase{"MarkerAcrossReadPieces", QByteArray(65536 - 4, 'a') + kHeader,
                              RecordingFileKind::Recording, QString(65536 - 4, u'a')},
                    CheckCase{"EmptyFile", "", RecordingFileKind::Recording, ""},
                    CheckCase{"ForeignText", "hello\r\nworld\r\n", RecordingFileKind::Foreign, ""},
                    CheckCase{"MarkerWithoutColon", "TAMOSTART[2013-05-07]\r\n",
                              RecordingFileKind::Foreign, ""},
                    CheckCase{"HugeLeadingText",
                              QByteArray(kLeadingTextLimit + 1000, 'b') + kHeader,
                              RecordingFileKind::Recording, QString(kLeadingTextLimit, u'b')}),
    [](const auto& info) { return std::string(info.param.name); });

// A path case: a path whose content the test does not prepare, and the kind expected for it.
struct PathCase {
    const char* name;
    QString path;
    RecordingFileKind kind;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordingFileRecognitionByPath : public testing::TestWithParam<PathCase> {};

// Missing files, folders and the empty path are Absent. /dev/zero never ends and holds no marker,
// so the test only finishes if the check stops after a bounded read and calls it Foreign.
TEST_P(RecordingFileRecognitionByPath, AnswersWithoutReadingForever) {
    EXPECT_EQ(checkRecordingFile(GetParam().path).kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RecordingFileRecognitionByPath,
    testing::Values(PathCase{"Missing", QStringLiteral("/nonexistent-dormivo/night.gnf"),
                             RecordingFileKind::Absent},
                    PathCase{"Folder", QDir::tempPath(), RecordingFileKind::Absent},
                    PathCase{"EmptyPath", QString(), RecordingFileKind::Absent},
                    PathCase{"EndlessDevice", QStringLiteral("/dev/zero"),
                             RecordingFileKind::Foreign}),
    [](const auto& info) { return std::string(info.param.name); });

// An extension case: the path as typed and the path expected back.
struct ExtensionCase {
    const char* name;
    const char* typed;
    const char* shown;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordingExtension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(RecordingExtension, BecomesGnf) {
    EXPECT_EQ(fixRecordingExtension(QString::fromUtf8(GetParam().typed)),
              QString::fromUtf8(GetParam().shown));
}

// Everything from the first dot of the last name on is replaced, so night.tar.gz becomes
// night.gnf. Dots in folder names and the leading dot of a hidden name do not count, and '.GNF' is
// lowered. A path ending in a slash or '..', a name already ending in '.gnf', and 'a.txt' all come
// back as typed.
INSTANTIATE_TEST_SUITE_P(
    Paths, RecordingExtension,
    testing::Values(
        ExtensionCase{"NoExtension", "/data/night", "/data/night.gnf"},
        ExtensionCase{"OtherExtension", "/data/night.txt", "/data/night.gnf"},
        ExtensionCase{"UpperCaseGnf", "/data/night.GNF", "/data/night.gnf"},
        ExtensionCase{"FirstDotOfTheName", "/data/night.tar.gz", "/data/night.gnf"},
        ExtensionCase{"DotInAFolderName", "/my.data/night", "/my.data/night.gnf"},
        ExtensionCase{"HiddenFolder", "/home/u/.config/night", "/home/u/.config/night.gnf"},
        ExtensionCase{"HiddenFile", "/data/.night", "/data/.night.gnf"},
        ExtensionCase{"NonLatinName", "/data/\xe4\xb8\xad.txt", "/data/\xe4\xb8\xad.gnf"},
        ExtensionCase{"RelativeName", "nights", "nights.gnf"},
        ExtensionCase{"FiveCharacters", "a.txt", "a.txt"},
        ExtensionCase{"Folder", "/data/", "/data/"},
        ExtensionCase{"ParentFolder", "/data/..", "/data/.."},
        ExtensionCase{"AlreadyGnf", "/data/night.gnf", "/data/night.gnf"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dormivo
