/*
 * Owns one animator and its thread: start builds both around the shared stop flag, and stopAndWait
 * sets the flag, joins and frees them.
 */
#include "recording/ui/ActionPictureThread.h"

namespace dormivo {

bool ActionPictureThread::start(const LiveSample& sample, std::atomic<int>& actionPicture,
                                Sleeper& sleeper, ActionAnimator::PictureChanged changed) {
    if (thread_.joinable()) {
        return false;
    }
    animationStopRequested_.store(false);
    animator_ = std::make_unique<ActionAnimator>(sample, animationStopRequested_, actionPicture,
                                                 sleeper, std::move(changed));
    thread_ = std::thread([a = animator_.get()] { a->run(); });
    return true;
}

void ActionPictureThread::stopAndWait() {
    if (!thread_.joinable()) {
        return;
    }
    animationStopRequested_.store(true);
    thread_.join();
    // Freed only after the join, because the thread runs through a raw pointer to it.
    animator_.reset();
}

} // namespace dormivo
