#pragma once

#include <string>

namespace dormivo {

// The recording a report reads: a regular file by name, or standard input for
// "-". The reader goes back and forth in the file, so standard input that is
// a pipe is taken in whole first. A device, a folder or a FIFO given by name
// is refused before anything waits on it or reads it without end.
class ReportInput {
public:
    ReportInput() = default;
    ~ReportInput();
    ReportInput(const ReportInput&) = delete;
    ReportInput& operator=(const ReportInput&) = delete;

    // False with a message when the file is not one to read.
    bool open(const std::string& file, std::string& error);
    // A name under which the reader opens exactly the file that was checked.
    std::string readerPath() const;

private:
    bool takeStandardInput(std::string& error);

    int fd_ = -1;
};

} // namespace dormivo
