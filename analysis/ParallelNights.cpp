/*
 * Reads the asked nights of one recording on several threads and hands them on strictly in the
 * asked order on the calling thread. Each reader opens its own RecordingReader, takes the next
 * position from ReadAhead, parses into that position's slot and marks it done. The caller awaits
 * each position in turn, passes the slot to onNight and releases it with handedOn, which lets a
 * reader waiting on that slot go on. stop wakes every waiter, so the caller stops the ring before
 * joining the threads.
 */
#include "analysis/ParallelNights.h"

#include "analysis/RecordingReader.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace dormivo {

unsigned nightReadingThreads() {
    // hardware_concurrency may report 0 when the count is unknown, so at least one thread is used.
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

// The nights read ahead wait in a ring of slots; night i of the order takes
// slot i % slots once the night `slots` before it has been handed on.
class ReadAhead {
public:
    ReadAhead(std::size_t slots, std::size_t count) : slots_(slots), count_(count) {
        for (std::size_t i = 0; i < slots; ++i)
            parsed_.push_back(std::make_unique<ParsedNight>());
        ready_.assign(slots, false);
    }

    // The next position of the order for a reader, once its slot is free;
    // none when all are taken or the reading stopped.
    bool take(std::size_t& position) {
        std::unique_lock lock(mutex_);
        if (stopped_ || next_ >= count_)
            return false;
        position = next_++;
        // Positions p and p - slots share a slot, so p waits until the earlier one has left it:
        // with 6 slots, position 8 waits until handedOn_ reaches 3, that is until position 2 has
        // been handed on.
        changed_.wait(lock, [&] { return stopped_ || position < handedOn_ + slots_; });
        return !stopped_;
    }

    ParsedNight& slot(std::size_t position) { return *parsed_[position % slots_]; }

    void done(std::size_t position) {
        {
            const std::lock_guard lock(mutex_);
            ready_[position % slots_] = true;
        }
        changed_.notify_all();
    }

    // Waits for the night at `position`; false when the reading stopped.
    bool await(std::size_t position) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || ready_[position % slots_]; });
        // Returns the ready flag rather than !stopped, so a night that finished before a stop
        // still counts.
        return ready_[position % slots_];
    }

    void handedOn(std::size_t position) {
        {
            const std::lock_guard lock(mutex_);
            ready_[position % slots_] = false;
            handedOn_ = position + 1;
        }
        changed_.notify_all();
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
    }

private:
    const std::size_t slots_;
    const std::size_t count_;
    std::vector<std::unique_ptr<ParsedNight>> parsed_;
    std::vector<bool> ready_;
    std::size_t next_ = 0;
    std::size_t handedOn_ = 0;
    bool stopped_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
};

} // namespace

bool readNightsInParallel(const std::string& path, const std::vector<singlenight>& nights,
                          const std::vector<std::size_t>& wanted, unsigned threads,
                          const OnParsedNight& onNight, const std::atomic<bool>* cancelled) {
    if (wanted.empty())
        return true;
    // Never more readers than nights and never fewer than one: 8 threads for 3 nights give 3
    // readers, 0 threads give 1.
    const unsigned readers =
        static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, wanted.size()));
    // The ring's size bounds memory by the number of readers, not by wanted.size(): 2 readers get
    // 6 slots however many nights are wanted.
    ReadAhead ahead(2 * readers + 2, wanted.size());
    std::atomic<bool> unreadable{false};
    const auto read = [&] {
        RecordingReader reader;
        if (!reader.open(path)) {
            unreadable = true;
            // Stopping wakes the caller and the other readers, which would otherwise wait for this
            // reader's positions forever.
            ahead.stop();
            return;
        }
        std::size_t position = 0;
        while (ahead.take(position)) {
            reader.readNight(nights, wanted[position], ahead.slot(position));
            ahead.done(position);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < readers; ++i)
        pool.emplace_back(read);

    bool ok = true;
    for (std::size_t position = 0; position < wanted.size(); ++position) {
        if ((cancelled && *cancelled) || !ahead.await(position)) {
            // A cancellation, or a stop while the file stayed readable, leaves ok true; only a
            // reader that could not open the file makes it false here.
            ok = !unreadable;
            break;
        }
        const ParsedNight& parsed = ahead.slot(position);
        if (parsed.status == NightStatus::ReadFailed) {
            ok = false;
            break;
        }
        // A false from onNight ends the loop without counting as a failure.
        if (!onNight(wanted[position], parsed))
            break;
        ahead.handedOn(position);
    }
    // Stopping before the joins wakes readers blocked in take, so no join waits forever.
    ahead.stop();
    for (std::thread& reader : pool)
        reader.join();
    return ok && !unreadable;
}

} // namespace dormivo
