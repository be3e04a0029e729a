#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dormivo {

struct FileSyncSettings {
    std::chrono::milliseconds interval{10000};
    std::function<int(int fd)> sync; // none: fdatasync
};

// Brings a recording file's data onto the disk, so that a power cut takes at
// most the last few seconds. The syncs run on a thread of their own: a sync
// can take long on a busy disk, and neither the link worker's 100 ms cycle
// nor the page may wait for one. The thread holds its own duplicate of the
// file's descriptor, so closing the file never waits for it either.
class FileSyncer {
public:
    explicit FileSyncer(FileSyncSettings settings = {});
    // Syncs and closes what it still holds before it returns.
    ~FileSyncer();
    FileSyncer(const FileSyncer&) = delete;
    FileSyncer& operator=(const FileSyncer&) = delete;

    // Watches a newly opened file: synced at most once an interval while new
    // lines reach it.
    void watch(int fd);
    // New data reached the watched file.
    void written() { dirty_.store(true, std::memory_order_relaxed); }
    // The watched file is being closed: its data is synced one last time.
    void release();

private:
    void run();

    FileSyncSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int watched_ = -1;         // the duplicate of the open file, or -1
    std::vector<int> closing_; // duplicates of closed files, each synced once more
    bool stopping_ = false;
    std::atomic<bool> dirty_{false};
    std::thread thread_;
};

} // namespace dormivo
