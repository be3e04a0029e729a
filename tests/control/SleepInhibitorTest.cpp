/*
 * Checks the sleep inhibitor against a fake login manager exported on the session bus, and against
 * a bus that can't be reached. FakeLogin1 answers Inhibit with the write end of a pipe and keeps
 * the read end. A read that fails then shows some write end is still open, and a read returning 0
 * shows every copy is closed. The first test checks the four Inhibit arguments and that destroying
 * the inhibitor lets the lock go. The second checks that two unheld inhibitors print one warning
 * between them.
 */
#include "platform/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace dormivo {
namespace {

// Stands in for systemd-logind on a private session bus: hands out one end of
// a pipe as the inhibitor lock, so the test sees when the lock is let go.
class FakeLogin1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogin1() override {
        if (readEnd >= 0)
            ::close(readEnd);
    }
    QStringList arguments;
    int readEnd = -1;

public slots:
    // Records the arguments, then returns the write end. QDBusUnixFileDescriptor duplicates the
    // descriptor it is given, so closing fds[1] leaves the returned lock as the only open write
    // end. If pipe2 fails, an invalid descriptor is returned.
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        arguments = {what, who, why, mode};
        int fds[2];
        // O_NONBLOCK makes the probing read return at once instead of blocking while a writer is
        // open.
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            return {};
        readEnd = fds[0];
        QDBusUnixFileDescriptor lock(fds[1]);
        ::close(fds[1]);
        return lock;
    }
};

class SleepInhibitorTest : public ::testing::Test {
protected:
    // QtDBus needs an application object for the whole suite. The statics keep argc, argv and the
    // app alive after this function returns, since QCoreApplication holds a reference to argc.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "sleep_inhibitor_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
};

// True while some copy of the pipe's write end is open.
bool writeEndOpen(int readEnd) {
    char byte;
    // With no data waiting, the nonblocking read gives -1 while a writer exists and 0 (end of
    // file) once every writer is closed.
    return ::read(readEnd, &byte, 1) < 0;
}

TEST_F(SleepInhibitorTest, HoldsABlockingSleepAndIdleLockWhileItLives) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Skips instead of failing when no session bus can be reached.
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus; run under dbus-run-session";
    FakeLogin1 logind;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                   QDBusConnection::ExportAllSlots));
    // Claiming the well-known name sends the inhibitor's calls on this bus to the fake object.
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.login1")));

    auto inhibitor = std::make_unique<SleepInhibitor>(QStringLiteral("recording"), bus);
    EXPECT_TRUE(inhibitor->held());
    ASSERT_EQ(logind.arguments.size(), 4);
    EXPECT_EQ(logind.arguments[0], QStringLiteral("sleep:idle"));
    EXPECT_EQ(logind.arguments[1], QStringLiteral("Dormivo"));
    EXPECT_EQ(logind.arguments[2], QStringLiteral("recording"));
    EXPECT_EQ(logind.arguments[3], QStringLiteral("block"));
    ASSERT_GE(logind.readEnd, 0);
    EXPECT_TRUE(writeEndOpen(logind.readEnd));

    inhibitor.reset();
    // Destroying the inhibitor must close its copy of the lock.
    EXPECT_FALSE(writeEndOpen(logind.readEnd));

    bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
}

// Connecting to a socket path that does not exist gives a disconnected bus. Both inhibitors built
// on it must be unheld, and stderr must get the warning line once, not twice.
TEST_F(SleepInhibitorTest, WithoutBusOrLogindCarriesOnAndSaysSoOnce) {
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/dormivo-test-bus"), QStringLiteral("nobus"));
    ASSERT_FALSE(noBus.isConnected());

    testing::internal::CaptureStderr();
    {
        const SleepInhibitor first(QStringLiteral("recording"), noBus);
        EXPECT_FALSE(first.held());
        const SleepInhibitor second(QStringLiteral("recording"), noBus);
        EXPECT_FALSE(second.held());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "dormivo: cannot keep the computer awake (no system D-Bus); carrying on "
                    "without it\n");
}

} // namespace
} // namespace dormivo

#include "SleepInhibitorTest.moc"
