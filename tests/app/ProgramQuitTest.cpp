// The program asked to quit from outside while it runs: by a signal to the
// whole application recording from a simulated pillow, and by each quit
// signal to the real program. It ends through the page's closing path, with
// its closing lines, and stores its settings.
#include "app/CDormivoApp.h"
#include "link/FrameScanner.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "recording/ui/CRecordCtlDlg.h"
#include "tests/link/ChildProcess.h"
#include "tools/sim/PtyDevice.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace dormivo {
namespace {

using Lines = std::vector<std::string>;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The log's messages without their time stamps; an empty line stays empty.
Lines logMessages(const QString& path) {
    Lines messages;
    for (const QByteArray& line : readAll(path).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype at = text.indexOf("]:[");
        messages.push_back(at < 0 ? text.toStdString()
                                  : text.mid(at + 3, text.size() - at - 4).toStdString());
    }
    if (!messages.empty() && messages.back().empty())
        messages.pop_back(); // what follows the last line end
    return messages;
}

Lines lastOf(const Lines& lines, std::size_t count) {
    return Lines(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())),
                 lines.end());
}

// A pillow on a pseudo-terminal that sends a frame every few milliseconds.
class StreamingPillow {
public:
    bool plugIn(const std::string& path, std::string& error) {
        if (!device_.plugIn(path, error))
            return false;
        feeder_ = std::thread([this] {
            const auto frame = encodeFrame({3, 0x1f0, 2, 0, 0});
            while (!stop_) {
                device_.write(frame);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        return true;
    }
    ~StreamingPillow() {
        stop_ = true;
        if (feeder_.joinable())
            feeder_.join();
    }

private:
    sim::PtyDevice device_;
    std::atomic<bool> stop_{false};
    std::thread feeder_;
};

// The whole application recording from a simulated pillow when the quit comes.
TEST(ProgramQuit, AQuitWhileRecordingStopsTheRecordingWithItsLinesAndStoresTheSettings) {
    struct Case {
        const char* cause;
        std::function<void()> quit;
    };
    const Case cases[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        // The session manager's quit reaches the application as its quit event.
        {"session end",
         [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string port = dir.filePath(QStringLiteral("pillow")).toStdString();
        StreamingPillow pillow;
        std::string error;
        ASSERT_TRUE(pillow.plugIn(port, error)) << error;
        qputenv("DORMIVO_SERIAL_PORTS", QByteArray::fromStdString(port));

        SettingsStore settings(dir.filePath(QStringLiteral("Dormivo.conf")));
        CDormivoApp app(SystemClock::instance(), settings,
                        {.lockPath = dir.filePath(QStringLiteral("lock")),
                         .defaultRecording = dir.filePath(QStringLiteral("UserData/test.gnf")),
                         .logPath = dir.filePath(QStringLiteral("ToolOperation.log"))});
        const QString night = dir.filePath(QStringLiteral("night.gnf"));
        bool started = false;
        bool quitSent = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* page = qobject_cast<CRecordCtlDlg*>(QApplication::activeModalWidget());
            if (page == nullptr || quitSent)
                return;
            if (!started && page->usbLamp() == 2) {
                page->findChild<QLineEdit*>(QStringLiteral("ctl1028"))->setText(night);
                page->findChild<QPushButton*>(QStringLiteral("ctl1000"))->click();
                started = true;
            } else if (started && page->state() == PageState::Recording &&
                       readAll(night).count("[3][1f0][2]") >= 3) {
                quitSent = true;
                c.quit();
            }
        });
        poll.start(20);
        // Only keeps a broken build from hanging the suite.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(60000);

        EXPECT_FALSE(app.InitInstance());
        app.ExitInstance();
        poll.stop();
        // The quit leaves every later event loop to end at once, as it should
        // in a program that ends; a run of the application's own loop puts
        // that back for the next case.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        ASSERT_TRUE(quitSent);
        EXPECT_EQ(lastOf(logMessages(dir.filePath(QStringLiteral("ToolOperation.log"))), 5),
                  (Lines{std::string("Program is asked to quit (") + c.cause + ").",
                         "Recording is stopped(Due to program quit).",
                         "Data recording file is closed(Due to program quit).",
                         "Program is terminated.", ""}));
        const QByteArray bytes = readAll(night);
        EXPECT_TRUE(bytes.startsWith("Remarks:\r\nTAMOSTART:[")) << bytes.left(60).toStdString();
        EXPECT_TRUE(bytes.endsWith("[3][1f0][2]\r\n"));
        SettingsStore reread(dir.filePath(QStringLiteral("Dormivo.conf")));
        EXPECT_EQ(reread.fileName(QString()).toStdString(), night.toStdString());
    }
}

// The real program, started as a desktop would, on the simulated pillow.
TEST(ProgramQuit, EachQuitSignalEndsTheRealProgramWithItsClosingLines) {
    for (const auto& [signal, name] :
         {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const std::string root = home.path().toStdString();
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        test::ChildProcess sim(
            {DORMIVO_SIM_PATH, "--link", root + "/pillow", "--scenario", "quiet"}, {},
            root + "/sim.err");
        ASSERT_TRUE(test::waitForPath(root + "/pillow"));
        test::ChildProcess program({DORMIVO_PATH},
                                   {"HOME=" + root, "XDG_CONFIG_HOME=" + root + "/config",
                                    "XDG_RUNTIME_DIR=" + root + "/run", "QT_QPA_PLATFORM=offscreen",
                                    "DORMIVO_SERIAL_PORTS=" + root + "/pillow"},
                                   root + "/dormivo.err");
        ASSERT_TRUE(program.started());
        const QString log = home.filePath(QStringLiteral("UserData/ToolOperation.log"));
        const QString conf = home.filePath(QStringLiteral("config/Dormivo/Dormivo.conf"));
        ASSERT_TRUE(test::waitForPath(log.toStdString()));
        ASSERT_TRUE(test::waitForPath(conf.toStdString()));
        // Gone, so that only the exit processing can bring the settings back.
        ASSERT_TRUE(QFile::remove(conf));

        program.signal(signal);
        EXPECT_EQ(program.waitForExit(), 0);
        EXPECT_EQ(logMessages(log), (Lines{"Enter into data monitoring page.",
                                           std::string("Program is asked to quit (") + name + ").",
                                           "Program is terminated.", ""}));
        SettingsStore reread(conf);
        EXPECT_EQ(reread.fileName(QString()), home.filePath(QStringLiteral("UserData/test.gnf")));
    }
}

} // namespace
} // namespace dormivo
