#pragma once

#include <cstddef>

#include "shell.h"
#include "toolkit/message_box.h"
#include "toolkit/printing.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

namespace termiva::ui {
class ScrollBar;
}

namespace termiva::ui::testing {

// Answers every message box the program shows and remembers it, and counts
// beeps, through the toolkit's message seam. Unanswered questions get No.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answerNext(MessageResult answer) { m_answers.push_back(answer); }
    // Runs while each message box is open, to see the window as it stands then.
    void whileShown(std::function<void(const MessageRequest&)> probe) { m_probe = std::move(probe); }
    const QList<MessageRequest>& shown() const { return m_shown; }
    int beeps() const { return m_beeps; }
    void clear();

private:
    std::deque<MessageResult> m_answers;
    std::function<void(const MessageRequest&)> m_probe;
    QList<MessageRequest> m_shown;
    int m_beeps = 0;
};

// Takes every print request through the toolkit's print seam instead of the
// printer installed before it (given back at the end), and remembers what
// each would have printed.
class PrintRecorder {
public:
    struct Request {
        QWidget* area = nullptr;
        QStringList visibleControls;  // object names of the visible controls then
    };

    PrintRecorder();
    ~PrintRecorder();
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    void failFromNowOn() { m_fail = true; }
    const QList<Request>& requests() const { return m_requests; }

private:
    QList<Request> m_requests;
    bool m_fail = false;
    PrintHandler m_previous;
};

// A program of its own for one test: its message boxes answered and
// recorded by a recorder that outlives the windows, and the notice accepted
// unless the test wants it still standing.
struct RunningProgram {
    explicit RunningProgram(bool acceptNotice = true);
    void acceptNotice();

    MessageRecorder messages;
    Shell shell;
};

// The control with that object name, or a test failure.
template <typename Control> Control* find(QWidget* window, const QString& name)
{
    auto* control = window->findChild<Control*>(name);
    if (!control)
        qFatal("no control named %s", qPrintable(name));
    return control;
}

// What a click on the bar's lower (down = true) or upper arrow does: the bar
// takes the focus, then moves one step.
void clickArrow(ScrollBar* bar, bool down = true);
// What dragging the thumb to a position does.
void dragTo(ScrollBar* bar, int value);
// Keys pressed in the window made active: they go where the keyboard is,
// an edit over a label if one is open.
void shortcut(QWidget* window, const QKeySequence& keys);

// One look for every window test: the fonts and style the layouts are drawn for.
void prepareApplication();

// Answers the next modal dialog of the toolkit (a file dialog, a text
// asked for) as soon as it stands open: the command that opened it waits
// in it, as it does for a user.
void onNextDialog(std::function<void(QWidget* dialog)> answer);
// Drops the answers no dialog came for; a test's cleanup calls it.
void forgetDialogAnswers();

// The bytes the program holds on its heap now (the sanitizer's count
// under AddressSanitizer): what repeating an action keeps shows here.
std::size_t heapBytesInUse();

// Types the text into the control key by key, Czech letters included (a
// letter without a key of its own comes as the text of a key press).
void typeText(QWidget* control, const QString& text);

}  // namespace termiva::ui::testing
