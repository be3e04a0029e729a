#include "tools/report/ReportInput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dormivo {

namespace {

bool copyAll(int from, int to) {
    char block[65536];
    while (true) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, block + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

ReportInput::~ReportInput() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool ReportInput::open(const std::string& file, std::string& error) {
    if (file == "-")
        return takeStandardInput(error);
    // Without O_NONBLOCK a FIFO with no writer would hold the open forever.
    fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        error = "cannot open " + file + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = file + " is not a regular file";
        return false;
    }
    return true;
}

bool ReportInput::takeStandardInput(std::string& error) {
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) != 0) {
        error = std::string("cannot read standard input: ") + std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        fd_ = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        return fd_ >= 0;
    }
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISDIR(st.st_mode)) {
        error = "standard input is not a regular file or a pipe";
        return false;
    }
    fd_ = ::memfd_create("dormivo-report-input", MFD_CLOEXEC);
    if (fd_ < 0 || !copyAll(STDIN_FILENO, fd_)) {
        error = std::string("cannot read standard input: ") + std::strerror(errno);
        return false;
    }
    return true;
}

std::string ReportInput::readerPath() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

} // namespace dormivo
