#pragma once

#include "recording/RecordingFile.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace dormivo::record {

// The blocks dormivo-record writes into its recording file, with the steps
// the monitoring page takes: open the file (or the default file), write the
// remark into a new one and the block's header, then let the link worker
// append; and at the end stop the appending before the file closes.
class RecordingBlocks {
public:
    RecordingBlocks(RecordingFile& file, std::atomic<bool>& recordingActive, std::string path,
                    std::string remark, std::FILE* out);

    // False when neither the file nor the default file opens (said on `out`).
    bool start(StartedBy how);
    void stop(RecordingFile::CloseReason reason);
    bool recording() const { return recording_; }
    // Why the file refused the last sample line.
    int writeError() const { return file_.writeError(); }
    const std::string& path() const { return path_; }

private:
    RecordingFile& file_;
    std::atomic<bool>& recordingActive_;
    std::string path_;
    std::string remark_;
    std::FILE* out_;
    bool recording_ = false;
};

} // namespace dormivo::record
