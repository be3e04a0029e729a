/*
 * Exercises PosixSerialPort and PosixPortOpener over a pseudo-terminal pair, where bytes written
 * on the master side are read from the opened slave. The tests check that bytes pass unchanged,
 * that an empty read returns at once, that purge drops pending input and that a hang-up fails
 * reads. They also check how the opener classifies refusals, and that OpenDevicePort walks a
 * candidate list and keeps the first port that opens in the caller's handle.
 */
#include "link/PosixSerialPort.h"
#include "link/OpenDevicePort.h"
#include "tests/link/PtyPair.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <poll.h>
#include <vector>

namespace dormivo::test {
namespace {

// Reads until the expected count arrived or the port has nothing more for
// a while; a pty hands bytes over asynchronously.
std::vector<std::uint8_t> readAvailable(SerialPort& port, std::size_t expected) {
    std::vector<std::uint8_t> got;
    std::array<std::uint8_t, 512> buffer{};
    // The loop makes at most 200 attempts, with a 5 ms pause after each empty read, so the wait is
    // bounded near one second. A failed read ends the loop at once and returns whatever came
    // before it.
    for (int attempt = 0; attempt < 200 && got.size() < expected; ++attempt) {
        const SerialPort::ReadResult r = port.read(buffer);
        if (!r.ok) {
            break;
        }
        // r.bytes counts only this read's bytes, so only that prefix of the reused buffer is
        // appended.
        got.insert(got.end(), buffer.begin(), buffer.begin() + r.bytes);
        if (r.bytes == 0) {
            poll(nullptr, 0, 5);
        }
    }
    return got;
}

TEST(PosixSerialPort, PassesEveryByteUnchanged) {
    PtyPair pty;
    ASSERT_TRUE(pty.valid());
    PosixPortOpener opener;
    PortOpenResult opened = opener.open(pty.slavePath());
    ASSERT_NE(opened.port, nullptr);
    // CR, LF, XON, XOFF, DEL and the frame bytes: a cooked terminal would
    // translate or swallow some of them.
    const std::vector<std::uint8_t> sent = {0x5B, 0xF4, 0x0D, 0x0A, 0x11, 0x13,
                                            0x7F, 0x03, 0x1A, 0x00, 0xFF, 0x5D};
    ASSERT_TRUE(pty.write(sent.data(), sent.size()));
    EXPECT_EQ(readAvailable(*opened.port, sent.size()), sent);
}

TEST(PosixSerialPort, NothingWaitingIsAnEmptyRead) {
    PtyPair pty;
    PosixPortOpener opener;
    PortOpenResult opened = opener.open(pty.slavePath());
    ASSERT_NE(opened.port, nullptr);
    std::array<std::uint8_t, 16> buffer{};
    // With nothing written to the master, the read must return rather than wait, reporting ok with
    // zero bytes.
    const SerialPort::ReadResult r = opened.port->read(buffer);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, 0u);
}

TEST(PosixSerialPort, PurgeDiscardsWhatArrived) {
    PtyPair pty;
    PosixPortOpener opener;
    PortOpenResult opened = opener.open(pty.slavePath());
    ASSERT_NE(opened.port, nullptr);
    const std::uint8_t junk[] = {1, 2, 3, 4};
    ASSERT_TRUE(pty.write(junk, sizeof junk));
    pty.drain();
    // Only the byte written after purge may come back; the four written before it must be gone.
    opened.port->purge();
    const std::uint8_t next[] = {9};
    ASSERT_TRUE(pty.write(next, sizeof next));
    EXPECT_EQ(readAvailable(*opened.port, 1), std::vector<std::uint8_t>{9});
}

TEST(PosixSerialPort, HangUpFailsEveryRead) {
    PtyPair pty;
    PosixPortOpener opener;
    PortOpenResult opened = opener.open(pty.slavePath());
    ASSERT_NE(opened.port, nullptr);
    // Closing the master side hangs up the slave the port holds.
    pty.closeMaster();
    std::array<std::uint8_t, 16> buffer{};
    EXPECT_FALSE(opened.port->read(buffer).ok);
    EXPECT_FALSE(opened.port->read({}).ok) << "the liveness test read fails too";
}

TEST(PosixPortOpener, RefusesWhatIsNoUsablePort) {
    PtyPair pty;
    PosixPortOpener opener;
    PortOpenResult first = opener.open(pty.slavePath());
    ASSERT_NE(first.port, nullptr);

    char plainFile[] = "/tmp/dormivo-not-a-port-XXXXXX";
    const int fd = mkstemp(plainFile);
    ASSERT_GE(fd, 0);
    close(fd);

    struct Case {
        const char* name;
        std::string path;
        OpenFailure failure;
    };
    // The first opener still holds the slave, so a second open is Busy. A path that does not exist
    // is Missing, and a regular temporary file is NotSerial.
    const std::vector<Case> cases = {
        {"held by another opener", pty.slavePath(), OpenFailure::Busy},
        {"no such device", "/dev/ttyACM-dormivo-none", OpenFailure::Missing},
        {"a plain file", plainFile, OpenFailure::NotSerial},
    };
    for (const Case& c : cases) {
        const PortOpenResult r = opener.open(c.path);
        EXPECT_EQ(r.port, nullptr) << c.name;
        EXPECT_EQ(r.failure, c.failure) << c.name;
    }
    std::remove(plainFile);

    // Releasing the first port frees the slave, so the same opener can take it again.
    first.port.reset();
    EXPECT_NE(opener.open(pty.slavePath()).port, nullptr) << "free again once closed";
}

TEST(OpenDevicePort, TakesTheFirstCandidateThatOpens) {
    PtyPair busy;
    PtyPair free;
    PosixPortOpener opener;
    PortOpenResult holder = opener.open(busy.slavePath());
    ASSERT_NE(holder.port, nullptr);

    std::unique_ptr<SerialPort> handle;
    // The missing path and the busy slave are passed over in order, and the third candidate opens.
    // The marker written on that pty's master then proves the handle reads from it.
    ASSERT_TRUE(OpenDevicePort(handle, opener,
                               {"/dev/ttyACM-dormivo-none", busy.slavePath(), free.slavePath()}));
    const std::uint8_t marker[] = {0x42};
    ASSERT_TRUE(free.write(marker, 1));
    EXPECT_EQ(readAvailable(*handle, 1), std::vector<std::uint8_t>{0x42});

    // A second search closes the port it holds first, so it finds it again.
    ASSERT_TRUE(OpenDevicePort(handle, opener, {free.slavePath()}));
    // When no candidate opens, OpenDevicePort returns false and leaves the handle null, having
    // closed the port it held before.
    EXPECT_FALSE(OpenDevicePort(handle, opener, {"/dev/ttyACM-dormivo-none"}));
    EXPECT_EQ(handle, nullptr);
}

} // namespace
} // namespace dormivo::test
