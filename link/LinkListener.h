#pragma once

#include "link/SerialPort.h"

#include <string>

namespace dormivo {

// How the link stands, as the worker sees it.
enum class LinkState {
    NoPort,  // no port open: searching, or pausing after one was given up
    Silent,  // a port is open but has sent nothing for a while
    Flowing, // a port is open and counts as the pillow (from its opening on)
    Stopped, // the worker has ended and closed its port
};

struct LinkStatus {
    LinkState state = LinkState::NoPort;
    // Why the last search found no port; None once a port opened.
    OpenFailure openFailure = OpenFailure::None;
    // The open port, or the one whose refusal openFailure tells of.
    std::string port;
    friend bool operator==(const LinkStatus&, const LinkStatus&) = default;
};

// Whoever shows the link: the monitoring page, the headless recorder. Every
// call comes from the worker thread. A status is reported on every entry into
// a state and again with every new search round while no port opens, so a
// listener can redo what it shows each time; the live sample is reported when
// it was replaced or cleared.
class LinkListener {
public:
    virtual ~LinkListener() = default;
    virtual void linkStatusChanged(const LinkStatus& status) = 0;
    virtual void liveSampleChanged() = 0;
};

} // namespace dormivo
