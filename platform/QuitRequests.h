#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace dormivo {

// The requests to end the program that come from outside it: SIGTERM (logout,
// shutdown), SIGINT (Ctrl+C), SIGHUP (a closed terminal) and the session
// manager's quit. Each reaches the handler from the event loop of the thread
// that made this object, never from inside a signal handler, so the program
// ends through its own closing path with its closing lines. The handler is
// told the cause: the signal's name, or "session end". One object at a time;
// the signals' earlier handling comes back when it goes.
class QuitRequests : public QObject {
public:
    using Handler = std::function<void(const char* cause)>;

    explicit QuitRequests(Handler onQuit);
    ~QuitRequests() override;
    QuitRequests(const QuitRequests&) = delete;
    QuitRequests& operator=(const QuitRequests&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeSignals();

    Handler onQuit_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

} // namespace dormivo
