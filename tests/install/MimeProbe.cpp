// Prints the media type the desktop's MIME database gives each file named,
// one a line, as a file manager would see it (by name, then by content).
#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QMimeDatabase mimes;
    for (const QString& path : QCoreApplication::arguments().mid(1))
        std::printf("%s\n", qPrintable(mimes.mimeTypeForFile(path).name()));
    return 0;
}
