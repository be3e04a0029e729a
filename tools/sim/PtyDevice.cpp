/*
 * Runs the simulated serial port on a pseudo-terminal. plugIn opens and unlocks the master, keeps
 * the slave side open, sets raw mode and, if asked, points a symbolic link at the slave path.
 * write sends bytes to the master. unplug removes the link only if it still points at this slave,
 * then closes both descriptors.
 */
#include "tools/sim/PtyDevice.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace dormivo::sim {

bool PtyDevice::plugIn(const std::string& linkPath, std::string& error) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // The checks short-circuit, so grantpt and unlockpt run only on a descriptor that opened.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    slavePath_ = ptsname(master_);
    // Held open so that the line stays up between the reader's visits.
    slaveHold_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios t{};
    // Raw mode lets the frame bytes pass unchanged, with no line editing or character translation;
    // if the attributes cannot be read, the mode is left as it was.
    if (tcgetattr(master_, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(master_, TCSANOW, &t);
    }
    if (linkPath.empty()) {
        return true;
    }
    struct stat st {};
    // An existing symbolic link at the path is replaced, but any other kind of file there stops
    // the plug-in.
    if (lstat(linkPath.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            error = linkPath + " exists and is not a symbolic link";
            return false;
        }
        ::unlink(linkPath.c_str());
    }
    if (symlink(slavePath_.c_str(), linkPath.c_str()) != 0) {
        error = "cannot create " + linkPath + ": " + std::strerror(errno);
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

void PtyDevice::write(std::span<const std::uint8_t> bytes) {
    // The loop keeps going after partial writes and retries when interrupted. Any other failure,
    // such as a full buffer on this non-blocking master, drops the rest of the bytes.
    while (!bytes.empty() && master_ >= 0) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

void PtyDevice::unplug() {
    if (!linkPath_.empty()) {
        char target[4096];
        // readlink does not terminate the text, so only the returned length `n` is compared.
        const ssize_t n = readlink(linkPath_.c_str(), target, sizeof target - 1);
        if (n >= 0 && std::string(target, static_cast<std::size_t>(n)) == slavePath_) {
            ::unlink(linkPath_.c_str());
        }
        linkPath_.clear();
    }
    // Each descriptor is set to -1 once closed, so a second unplug closes nothing.
    for (int* fd : {&slaveHold_, &master_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

} // namespace dormivo::sim
