#include "link/DeviceLinkWorker.h"

#include "link/LinkWorker.h"
#include "link/PortCandidates.h"
#include "link/PosixSerialPort.h"
#include "link/Sleeper.h"

namespace dormivo {

std::unique_ptr<LinkWorker> makeDeviceLinkWorker(LinkShared& shared, LinkListener& listener,
                                                 SampleWriter& writer) {
    // Both hold no state, so every worker of the run can share them.
    static PosixPortOpener opener;
    static ThreadSleeper sleeper;
    return std::make_unique<LinkWorker>(shared, listener, writer, opener, candidatePortNames(),
                                        sleeper);
}

} // namespace dormivo
