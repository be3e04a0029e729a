/*
 * Polls the live sample on a sleeper, passing it through the rules every fifteenth cycle, storing
 * the picture in the shared atomic and calling back only on change until stopped.
 */
#include "recording/ui/ActionAnimator.h"

#include "link/LiveSample.h"
#include "link/Sleeper.h"

namespace dormivo {

ActionAnimator::ActionAnimator(const LiveSample& sample, const std::atomic<bool>& stopRequested,
                               std::atomic<int>& actionPicture, Sleeper& sleeper,
                               PictureChanged changed)
    : sample_(sample), stopRequested_(stopRequested), actionPicture_(actionPicture),
      sleeper_(sleeper), changed_(std::move(changed)) {}

void ActionAnimator::run() {
    // Starting at the limit evaluates once before the first sleep.
    int cycles = kCyclesPerEvaluation;
    int lastShown = 0;
    while (true) {
        if (cycles >= kCyclesPerEvaluation) {
            const int picture = rules_.evaluate(sample_.read());
            actionPicture_.store(picture);
            // lastShown starts at 0, so an at-rest first result is not reported.
            if (picture != lastShown) {
                lastShown = picture;
                changed_(picture);
            }
            cycles = 0;
        }
        sleeper_.sleepMillis(kCycleMillis);
        ++cycles;
        if (stopRequested_.load()) {
            return;
        }
    }
}

} // namespace dormivo
