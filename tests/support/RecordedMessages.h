#pragma once

#include "ui/PageMessages.h"

#include <QString>

#include <vector>

namespace dormivo::test {

// Answers the pages' message boxes without a window and keeps what was shown.
class RecordedMessages final : public PageMessages {
public:
    struct Shown {
        QString text;
        QString caption;
        QWidget* parent = nullptr; // the window the box comes up over
    };
    void show(QWidget* parent, const QString& text, const QString& caption, MessageIcon) override {
        shown.push_back({text, caption, parent});
    }
    bool confirm(QWidget* parent, const QString& text, const QString& caption) override {
        shown.push_back({text, caption, parent});
        return answerOk;
    }
    std::vector<Shown> shown;
    bool answerOk = true;
};

} // namespace dormivo::test
