/*
 * Opens the recording a report reads and holds one descriptor to it, which the destructor closes
 * even when open returned false. A name is opened without blocking and kept only if fstat shows a
 * regular file. "-" duplicates standard input once devices and folders are refused. readerPath
 * names that same descriptor under /proc, for a reader that opens it once more.
 */
#include "tools/report/ReportInput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dormivo {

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
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISDIR(st.st_mode)) {
        error = "standard input is not a regular file or a pipe";
        return false;
    }
    // A duplicate, so the destructor's close leaves the process's own standard input open.
    fd_ = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
        error = std::string("cannot read standard input: ") + std::strerror(errno);
        return false;
    }
    return true;
}

std::string ReportInput::readerPath() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

} // namespace dormivo
