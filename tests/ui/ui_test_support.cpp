/*
 * Plays the user's part in window tests and records what the program asks for. The recorders
 * install handlers for message boxes, beeps and printing that capture the recorder itself, so
 * their destructors take those handlers out again. RunningProgram starts the shell on top of a
 * message recorder, and the helpers then act on its windows through focus, clicks, keys and
 * timers. An answer to a modal dialog has to be registered before the command that opens it,
 * because that command waits inside the dialog.
 */
#include "ui_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator answers for malloc's (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "notice_window.h"
#include "toolkit/app_style.h"
#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace termiva::ui::testing {

MessageRecorder::MessageRecorder()
{
    setMessageHandler([this](QWidget*, const MessageRequest& request) {
        m_shown.append(request);
        if (m_probe)
            m_probe(request);
        // An Ok-only box takes nothing from the queue: with one answer queued, a notice followed
        // by a question leaves that answer for the question.
        if (request.buttons == MessageButtons::Ok)
            return MessageResult::Ok;
        if (m_answers.empty())
            return MessageResult::No;
        const MessageResult answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
    setBeepHandler([this] { ++m_beeps; });
}

MessageRecorder::~MessageRecorder()
{
    setMessageHandler({});
    setBeepHandler({});
}

// Empties the record only; queued answers and the probe stay in place.
void MessageRecorder::clear()
{
    m_shown.clear();
    m_beeps = 0;
}

PrintRecorder::PrintRecorder()
{
    m_previous = setPrintHandler([this](QWidget* area) {
        Request request{area, {}};
        // Visibility is judged relative to the area, so controls count even while the window
        // around them is hidden.
        for (QWidget* control : area->findChildren<QWidget*>())
            if (control->isVisibleTo(area) && !control->objectName().isEmpty())
                request.visibleControls.append(control->objectName());
        m_requests.append(request);
        return !m_fail;
    });
}

PrintRecorder::~PrintRecorder()
{
    setPrintHandler(std::move(m_previous));
}

RunningProgram::RunningProgram(bool accept)
{
    shell.start();
    if (accept)
        acceptNotice();
}

void RunningProgram::acceptNotice()
{
    QTest::mouseClick(find<QPushButton>(&shell.noticeWindow(), QStringLiteral("Command1")), Qt::LeftButton);
}

void clickArrow(ScrollBar* bar, bool down)
{
    if (Form* form = Form::of(bar))
        form->moveFocus(bar);
    // A bar whose limits run the other way has its arrows the other way too.
    const bool add = down != bar->invertedAppearance();
    // Down on an inverted bar gives true != true, so the step is subtracted.
    bar->triggerAction(add ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

void dragTo(ScrollBar* bar, int value)
{
    if (Form* form = Form::of(bar))
        form->moveFocus(bar);
    // Setting the value the bar already has emits no change, so nothing connected to it would run.
    bar->setValue(value);
}

void shortcut(QWidget* window, const QKeySequence& keys)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = window->focusWidget();
    QTest::keySequence(focus ? focus : window, keys);
}

void prepareApplication()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    applyApplicationStyle(*qApp);
}

void typeText(QWidget* control, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

namespace {

// Holds the answers still waiting for their dialog.
QObject& pendingAnswers()
{
    static QObject pending;
    return pending;
}

}  // namespace

void forgetDialogAnswers()
{
    qDeleteAll(pendingAnswers().findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
}

void onNextDialog(std::function<void(QWidget* dialog)> answer)
{
    auto* timer = new QTimer(&pendingAnswers());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before answering, since the answer may run an event loop in which the timer
        // would fire again; deleteLater keeps the captured answer alive through the call.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

std::size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace termiva::ui::testing
