#pragma once

#include <string>

namespace dormivo {

// The recording a report reads: a regular file by name, or standard input for
// "-". Standard input that is a pipe (or a socket) is read as a stream, once
// and as it comes, never held whole, so an endless one costs no more memory
// than a short one. A device, a folder or a FIFO given by name is refused
// before anything waits on it or reads it without end.
class ReportInput {
public:
    ReportInput() = default;
    ~ReportInput();
    ReportInput(const ReportInput&) = delete;
    ReportInput& operator=(const ReportInput&) = delete;

    // False with a message when the file is not one to read.
    bool open(const std::string& file, std::string& error);
    // The descriptor of exactly the file that was checked, for the reader.
    int descriptor() const { return fd_; }
    // A name under which a regular file's own reader opens it once more.
    std::string readerPath() const;

private:
    bool takeStandardInput(std::string& error);

    int fd_ = -1;
};

} // namespace dormivo
