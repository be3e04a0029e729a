/*
 * Checks that QueuedLinkListener, built over a page QObject and a target listener, defers reports
 * made on another thread into the Qt event loop. Nothing reaches the target until events are
 * processed on the main thread. The reports then arrive in the order they were made, each with the
 * status it had when reported, and reports still queued when the page is destroyed are dropped.
 */
#include "link/QueuedLinkListener.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace dormivo::test {
namespace {

// Notes each report together with the thread it ran on.
class ThreadNotingListener final : public LinkListener {
public:
    void linkStatusChanged(const LinkStatus& status) override {
        note("state " + std::to_string(static_cast<int>(status.state)) + " [" + status.port + "]");
    }
    void liveSampleChanged() override { note("sample"); }

    std::vector<std::string> calls;
    bool allOnMainThread = true;

private:
    void note(std::string call) {
        calls.push_back(std::move(call));
        // Once any call runs on a thread other than the one that built this listener, the flag
        // stays false for good.
        allOnMainThread &= std::this_thread::get_id() == mainThread_;
    }
    std::thread::id mainThread_ = std::this_thread::get_id();
};

void reportFromWorkerThread(LinkListener& listener) {
    std::thread worker([&listener] {
        // The worker is joined before the listener's caller looks at anything, so every report was
        // made before the event loop runs.
        LinkStatus status{LinkState::Flowing, OpenFailure::None, "/dev/ttyACM0"};
        listener.linkStatusChanged(status);
        // The report travels as a copy: the worker may change its own at once.
        status = {LinkState::NoPort, OpenFailure::PermissionDenied, "/dev/ttyUSB0"};
        listener.linkStatusChanged(status);
        listener.liveSampleChanged();
    });
    worker.join();
}

class QueuedLinkListenerTest : public ::testing::Test {
protected:
    // One QCoreApplication is created lazily for the whole process and never deleted. argc and
    // argv are static because Qt keeps referring to them for the application's lifetime.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "link_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            app_ = new QCoreApplication(argc, argv);
        }
    }
    static inline QCoreApplication* app_ = nullptr;
};

TEST_F(QueuedLinkListenerTest, ReportsRunLaterInOrderOnThePageThread) {
    QObject page;
    ThreadNotingListener target;
    QueuedLinkListener listener(page, target);
    reportFromWorkerThread(listener);
    EXPECT_TRUE(target.calls.empty()) << "nothing runs on the worker thread";
    // The calls queued from the worker run here, on the main thread, in the order they were made.
    // The state numbers are the LinkState values cast to int.
    QCoreApplication::processEvents();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"state 2 [/dev/ttyACM0]",
                                                      "state 0 [/dev/ttyUSB0]", "sample"}));
    EXPECT_TRUE(target.allOnMainThread);
}

TEST_F(QueuedLinkListenerTest, ReportsPendingForAPageThatIsGoneAreDropped) {
    auto page = std::make_unique<QObject>();
    ThreadNotingListener target;
    QueuedLinkListener listener(*page, target);
    reportFromWorkerThread(listener);
    // Destroying the page before the event loop runs discards the calls queued for it.
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(target.calls.empty());
}

} // namespace
} // namespace dormivo::test
