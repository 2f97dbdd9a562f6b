// Ends the process as soon as its first window is on screen and the event
// loop has nothing left to do, so that a whole-process timer stops exactly
// there. It does nothing unless TERMIVA_EXIT_WHEN_IDLE=1.
//
// The same file is linked into the bare reference window and built as a
// preloadable module (LD_PRELOAD) for programs that do not link it, such as
// termiva; both programs then stop at the same point, detected the same way.
// A Qt start-up routine installs it when QCoreApplication is constructed, so
// neither program's main() needs to call anything.
//
// "Shown and idle" means: the first top-level window has received an expose
// event while exposed (its widgets are painted and flushed during that
// event), and afterwards one pass of the event loop that dispatches nothing
// has been observed (no posted events, no queued window-system events).
//
// Then the process leaves with _exit(0), skipping teardown, so the time and
// peak memory measured from outside are those of start-up alone. When
// TERMIVA_IDLE_REPORT names a file, one line is written to it first:
//   <window object name>\t<window title>\t<width>x<height>\t<passes>
// so the benchmark can check which window it was that came up.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

const char* const installedProperty = "_termiva_exit_when_idle";

class ExitWhenIdle final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                m_seen = true;
                m_window = window;
                // Runs after the expose event has been handled in full.
                QTimer::singleShot(0, this, &ExitWhenIdle::drainAndExit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void drainAndExit()
    {
        int passes = 0;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        // Whatever the first paint left behind (posted events, further
        // window-system events already received) is handled before idle.
        while (dispatcher && dispatcher->processEvents(QEventLoop::AllEvents) && passes < 1000)
            ++passes;
        report(passes);
        std::fflush(nullptr);
        _exit(0);
    }

    void report(int passes) const
    {
        const char* path = std::getenv("TERMIVA_IDLE_REPORT");
        if (!path || !*path)
            return;
        if (std::FILE* file = std::fopen(path, "w")) {
            const QSize size = m_window->size();
            std::fprintf(file, "%s\t%s\t%dx%d\t%d\n", qPrintable(m_window->objectName()),
                         m_window->title().toUtf8().constData(), size.width(), size.height(), passes);
            std::fclose(file);
        }
    }

    bool m_seen = false;
    QWindow* m_window = nullptr;
};

void installExitWhenIdle()
{
    const char* value = std::getenv("TERMIVA_EXIT_WHEN_IDLE");
    if (!value || std::strcmp(value, "1") != 0)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    // Linked in and preloaded at once: the first copy to run is the one used.
    if (!app || app->property(installedProperty).toBool())
        return;
    app->setProperty(installedProperty, true);
    app->installEventFilter(new ExitWhenIdle(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitWhenIdle)
