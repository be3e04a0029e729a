#include "platform/QuitRequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dormivo {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Where the handler drops the number of each signal; the event loop reads it.
volatile std::sig_atomic_t quitPipe = -1;

void onSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request; a lost byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(quitPipe, &number, 1);
    errno = savedErrno;
}

const char* nameOf(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGHUP";
    }
}

} // namespace

QuitRequests::QuitRequests(Handler onQuit) : onQuit_(std::move(onQuit)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        quitPipe = pipe_[1];
        notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { takeSignals(); });
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &action, &previous_[i]);
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

QuitRequests::~QuitRequests() {
    if (pipe_[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    quitPipe = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void QuitRequests::takeSignals() {
    unsigned char numbers[16];
    for (ssize_t got = ::read(pipe_[0], numbers, sizeof numbers); got > 0;
         got = ::read(pipe_[0], numbers, sizeof numbers)) {
        for (ssize_t i = 0; i < got; ++i)
            onQuit_(nameOf(numbers[i]));
    }
}

bool QuitRequests::eventFilter(QObject* watched, QEvent* event) {
    // The session manager ends a program with the application's quit event.
    // The program's own end, once its last window has closed, comes this way
    // too; by then there is nothing left for the handler to close.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        onQuit_("session end");
    return QObject::eventFilter(watched, event);
}

} // namespace dormivo
