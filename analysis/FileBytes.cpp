/*
 * Reads a block of an open file at an offset without moving the file position.
 */
#include "analysis/FileBytes.h"

#include <cerrno>
#include <unistd.h>

namespace dormivo {

std::int64_t readAt(int fd, char* into, std::int64_t size, std::int64_t offset) {
    std::int64_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, into + done, static_cast<std::size_t>(size - done),
                                    static_cast<off_t>(offset + done));
        // An interrupted call is retried. A return of 0 is the end of the file and ends the loop
        // with a short count.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace dormivo
