#include "platform/QuitRequests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace dormivo;

namespace {

// Runs the event loop until `count` causes have come, or a generous bound.
void processUntil(const std::vector<std::string>& causes, std::size_t count) {
    QElapsedTimer bound;
    bound.start();
    while (causes.size() < count && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// Without it each of these signals would end the test process on the spot.
TEST(QuitRequests, EachQuitSignalReachesTheEventLoopWithItsName) {
    std::vector<std::string> causes;
    QuitRequests requests([&](const char* cause) { causes.emplace_back(cause); });
    const std::pair<int, const char*> cases[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : cases) {
        causes.clear();
        ASSERT_EQ(std::raise(signal), 0);
        // Told from the event loop, not from the signal handler.
        EXPECT_TRUE(causes.empty()) << name;
        processUntil(causes, 1);
        EXPECT_EQ(causes, std::vector<std::string>{name});
    }
}

TEST(QuitRequests, TheApplicationsQuitIsTheSessionsEnd) {
    std::vector<std::string> causes;
    QuitRequests requests([&](const char* cause) { causes.emplace_back(cause); });
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(causes, std::vector<std::string>{"session end"});
}

TEST(QuitRequests, TheEarlierHandlingComesBackWhenItGoes) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        QuitRequests requests([](const char*) {});
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
