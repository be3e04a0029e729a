#pragma once

#include "link/LinkListener.h"

#include <QMetaObject>
#include <QObject>

namespace dormivo {

// Carries the link worker's reports over to the page's thread: each report is
// posted as a queued call on the context object (normally the page itself)
// and runs there on the target. Reports still queued when the context is
// destroyed are dropped with it, so none reaches a page that is gone; the
// page stops and waits for the worker before it goes, so none is posted
// after that either.
class QueuedLinkListener final : public LinkListener {
public:
    QueuedLinkListener(QObject& context, LinkListener& target)
        : context_(context), target_(target) {}

    void linkStatusChanged(const LinkStatus& status) override {
        post([&target = target_, status] { target.linkStatusChanged(status); });
    }
    void liveSampleChanged() override {
        post([&target = target_] { target.liveSampleChanged(); });
    }

private:
    template <typename Call> void post(Call call) {
        QMetaObject::invokeMethod(&context_, std::move(call), Qt::QueuedConnection);
    }

    QObject& context_;
    LinkListener& target_;
};

} // namespace dormivo
