/*
 * Flushes a watched file's data from one background thread, at most once per interval and only
 * after dirty_ is set, using fdatasync unless the settings supply another sync. The thread closes
 * every descriptor it is handed, and it syncs each one once more before closing it.
 */
#include "recording/FileSyncer.h"

#include <fcntl.h>
#include <unistd.h>

namespace dormivo {

FileSyncer::FileSyncer(FileSyncSettings settings) : settings_(std::move(settings)) {
    if (!settings_.sync) {
        settings_.sync = [](int fd) { return ::fdatasync(fd); };
    }
}

FileSyncer::~FileSyncer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FileSyncer::watch(int fd) {
    // The duplicate lets the caller close its own descriptor. If fcntl fails, watched_ becomes -1,
    // so nothing is watched.
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    {
        std::lock_guard lock(mutex_);
        if (watched_ >= 0) {
            closing_.push_back(watched_);
        }
        watched_ = copy;
        // A newly watched file starts clean, so no sync is due until something marks it dirty.
        dirty_.store(false, std::memory_order_relaxed);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void FileSyncer::release() {
    {
        std::lock_guard lock(mutex_);
        if (watched_ < 0) {
            return;
        }
        closing_.push_back(watched_);
        watched_ = -1;
    }
    wake_.notify_one();
}

void FileSyncer::run() {
    std::unique_lock lock(mutex_);
    auto nextSync = std::chrono::steady_clock::now() + settings_.interval;
    while (true) {
        // Wakes early only to stop or to close descriptors. Otherwise it sleeps until nextSync,
        // and an early wake does not move that time.
        wake_.wait_until(lock, nextSync, [this] { return stopping_ || !closing_.empty(); });
        std::vector<int> closing;
        closing.swap(closing_);
        int due = -1;
        if (std::chrono::steady_clock::now() >= nextSync || stopping_) {
            nextSync = std::chrono::steady_clock::now() + settings_.interval;
            if (watched_ >= 0 && (dirty_.exchange(false) || stopping_)) {
                due = watched_;
            }
        }
        const bool last = stopping_;
        // On stop, the watched copy goes to the closing list, which syncs it, so due is cleared to
        // avoid a second sync.
        if (last && watched_ >= 0) {
            closing.push_back(watched_);
            watched_ = -1;
            due = -1;
        }
        // A descriptor is closed only here, so the one synced below stays the
        // same file while the lock is open.
        lock.unlock();
        if (due >= 0) {
            settings_.sync(due);
        }
        for (const int fd : closing) {
            settings_.sync(fd);
            ::close(fd);
        }
        lock.lock();
        if (last) {
            return;
        }
    }
}

} // namespace dormivo
