#pragma once

#include "link/LinkListener.h"
#include "link/PortGroup.h"
#include "tools/record/RecordEvents.h"

#include <cstdio>
#include <optional>
#include <string>

namespace dormivo::record {

// The recorder's reading of the link: a line on a stream and an event for the
// main thread whenever the link goes up or down, which port was opened, and,
// once, that a port was refused for lack of permission, since "link down"
// alone would leave the user guessing.
class RecordLinkListener final : public LinkListener {
public:
    RecordLinkListener(RecordEvents& events, std::FILE* out) : events_(events), out_(out) {}

    void linkStatusChanged(const LinkStatus& status) override {
        if (status.state == LinkState::Stopped) {
            return;
        }
        const bool portOpen = status.state != LinkState::NoPort;
        if (portOpen && !portOpen_) {
            std::fprintf(out_, "dormivo-record: port %s opened\n", status.port.c_str());
        }
        portOpen_ = portOpen;
        if (status.state == LinkState::NoPort &&
            status.openFailure == OpenFailure::PermissionDenied && !toldPermission_) {
            toldPermission_ = true;
            const std::string group = portGroupName(status.port);
            std::fprintf(out_,
                         "dormivo-record: permission to open %s refused; add the user to the "
                         "%s group (sudo usermod -aG %s $USER) and log in again\n",
                         status.port.c_str(), group.c_str(), group.c_str());
        }
        const bool up = status.state == LinkState::Flowing;
        if (up == linkUp_) {
            return;
        }
        linkUp_ = up;
        std::fputs(up ? "dormivo-record: link up\n" : "dormivo-record: link down\n", out_);
        events_.post(up ? RecordEvents::Event::LinkUp : RecordEvents::Event::LinkDown);
    }
    void liveSampleChanged() override {}

private:
    RecordEvents& events_;
    std::FILE* out_;
    bool portOpen_ = false;
    std::optional<bool> linkUp_;
    bool toldPermission_ = false;
};

} // namespace dormivo::record
