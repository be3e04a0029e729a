/*
 * Opens and closes one recording block at a time in the shared recording file. It keeps the flag
 * the link worker reads in step with the block and tells each step on the output stream.
 */
#include "tools/record/RecordingBlocks.h"

#include "platform/UserDataPaths.h"

namespace dormivo::record {

RecordingBlocks::RecordingBlocks(RecordingFile& file, std::atomic<bool>& recordingActive,
                                 std::string path, std::string remark, std::FILE* out)
    : file_(file), recordingActive_(recordingActive), path_(std::move(path)),
      remark_(std::move(remark)), out_(out) {}

bool RecordingBlocks::start(StartedBy how) {
    const QString path = QString::fromLocal8Bit(path_);
    const RecordingFileOpen opened = file_.open(path, how);
    if (!opened.open) {
        std::fprintf(out_, "dormivo-record: cannot open %s nor the default file %s\n",
                     path_.c_str(), defaultRecordingPath().toLocal8Bit().constData());
        return false;
    }
    // When the path in use differs from the one asked for, the block went into another file, and
    // the user is told where the data goes.
    if (opened.pathInUse != path) {
        std::fprintf(out_, "dormivo-record: cannot open %s; recording into %s instead\n",
                     path_.c_str(), opened.pathInUse.toLocal8Bit().constData());
    }
    if (!opened.existed)
        file_.writeRemarksLine(QString::fromLocal8Bit(remark_));
    file_.writeHeaderLine();
    // The flag is raised only after the header line is written, and stop lowers it before the file
    // closes, so sample lines follow a block's header.
    recordingActive_ = true;
    recording_ = true;
    std::fputs("dormivo-record: recording\n", out_);
    return true;
}

void RecordingBlocks::stop(RecordingFile::CloseReason reason) {
    recordingActive_ = false;
    recording_ = false;
    file_.close(reason);
    std::fputs("dormivo-record: recording stopped\n", out_);
}

} // namespace dormivo::record
