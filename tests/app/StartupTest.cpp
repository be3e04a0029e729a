// Start-up of the whole application with a temporary settings store, lock,
// recording file and log. The system language comes from the environment
// ctest gives this program (LC_ALL); argv[1] names the library expected.
#include "app/CDormivoApp.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dormivo;

namespace {

// Set from argv[1] in main. When empty, no library is loaded into the expected table before
// comparing.
QString expectedLibrary;

struct TempApp {
    QTemporaryDir dir;
    // Declared after dir, so the file path comes from an existing temporary folder.
    SettingsStore settings{dir.filePath("Dormivo.conf")};
    // Positional: lock path, default recording and log path, all inside the temporary folder.
    CDormivoApp::Options options{dir.filePath("Parvolux.Dormivo.lock"), dir.filePath("test.gnf"),
                                 dir.filePath("ToolOperation.log")};
};

} // namespace

TEST(Startup, PageTitleComesFromTheLibraryOfTheSystemLanguage) {
    TempApp t;
    CDormivoApp app(SystemClock::instance(), t.settings, t.options);
    QString title;
    // InitInstance blocks while the page runs modally, so the check is queued for the event loop.
    // A poll every 20 ms then reads the modal window's title and rejects it, which closes the
    // page.
    QTimer::singleShot(0, [&] {
        QTimer* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&title, poll] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                title = w->windowTitle();
                // Queued, so the dialog is rejected after the poll slot has returned rather than
                // from inside it.
                QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
                poll->deleteLater();
                poll->stop();
            }
        });
        poll->start(20);
    });
    EXPECT_FALSE(app.InitInstance()); // the page was closed: the program ends
    StringTable expected;
    if (!expectedLibrary.isEmpty()) {
        ASSERT_TRUE(expected.loadLibrary(expectedLibrary));
    }
    EXPECT_EQ(title, expected.load(text::kMonitorTitle));
    EXPECT_FALSE(title.isEmpty());

    app.ExitInstance();
    SettingsStore reread(t.dir.filePath("Dormivo.conf"));
    // Nothing was stored beforehand, so the default recording is what ends up in the file.
    EXPECT_EQ(reread.fileName(QString()), t.options.defaultRecording);
}

TEST(Startup, SecondInstanceIsRefusedAndLeavesTheStoredPathAlone) {
    TempApp t;
    t.settings.setFileName(QStringLiteral("/data/night.gnf"));
    t.settings.sync();
    // Holding the lock first makes the application below a second instance.
    SingleInstance first(t.options.lockPath);
    ASSERT_TRUE(first.acquire());

    CDormivoApp second(SystemClock::instance(), t.settings, t.options);
    QString message;
    // Started before InitInstance blocks, this timer fires inside the message box's own event loop
    // and accepts the box.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    poll.start(20);
    EXPECT_FALSE(second.InitInstance());
    poll.stop();
    EXPECT_EQ(message, "The application data tool had already run!");
    second.ExitInstance();
    SettingsStore reread(t.dir.filePath("Dormivo.conf"));
    // The refused start must not overwrite the stored path with the default.
    EXPECT_EQ(reread.fileName(QString()), "/data/night.gnf");
}

int main(int argc, char** argv) {
    // QApplication must exist before any widget or timer is made. InitGoogleTest then strips its
    // own flags, so argv[1] is the first argument left over.
    QApplication qtApp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        expectedLibrary = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
