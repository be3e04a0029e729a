/*
 * A plain-text box that holds at most limit characters. Typed keys and pasted or dropped text are
 * measured against room() before they reach the base editor.
 */
#include "recording/ui/RemarksEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace dormivo {

RemarksEdit::RemarksEdit(int limit, QWidget* parent) : QPlainTextEdit(parent), limit_(limit) {
    setTabChangesFocus(true);
}

int RemarksEdit::room() const {
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // characterCount includes the document's trailing paragraph separator, hence the minus one. A
    // selection adds room because new text replaces it: limit 512, 500 characters and 10 selected
    // give 22.
    return limit_ - (document()->characterCount() - 1) + selected;
}

void RemarksEdit::keyPressEvent(QKeyEvent* event) {
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newLine ? QStringLiteral("\n") : event->text();
    const bool printable = newLine || (!typed.isEmpty() && typed.at(0).isPrint());
    // A printable key that does not fit is accepted and dropped, while keys with no printable
    // text, such as arrows or backspace, pass.
    if (printable && typed.size() > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RemarksEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    const int left = room();
    if (left > 0) {
        // A paste that is too long is cut to fit rather than refused.
        insertPlainText(source->text().left(left));
    }
}

} // namespace dormivo
