#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;

#include <functional>

namespace termiva::ui {

// A window laid out in advance. The toolkit gives every window the behaviour
// the handlers rely on: a load handler that runs once, got-focus raised at
// once and exactly once whether the focus comes from the user or from the
// program (also where the platform never activates the window), the right
// mouse button on the window's own surface, and the close box unloading it.
class Form : public QWidget {
    Q_OBJECT
public:
    // clientWidth and clientHeight in twips.
    Form(const QString& objectName, int clientWidth, int clientHeight, QWidget* parent = nullptr);

    // The form that holds a control.
    static Form* of(QWidget* control);

    // The inner area, where controls stand at their twips positions.
    QWidget* client() const { return m_client; }
    // Puts a menu bar above the inner area; the window grows by its height.
    void setMenuBar(QMenuBar* menuBar);
    // A strip of `widthTwips` to the right of the inner area, as high as it:
    // the window grows by its width. It is no part of the inner area, so
    // what it shows is neither printed nor exported with it.
    void setSidePanel(QWidget* panel, int widthTwips);
    // An ordinary sizable frame: the user may enlarge the window, and the
    // inner area grows with it, showing what was cut off at its edges.
    void setSizable();

    // Runs the load handler the first time; the window stays hidden.
    void ensureLoaded();
    bool isLoadedOnce() const { return m_loaded; }

    // Gives a control the focus; raises its got-focus event unless it
    // already has the focus.
    void moveFocus(QWidget* control);
    QWidget* focusedControl() const { return m_focused; }

    // Every control that can take the focus is watched, so the user's focus
    // changes raise got-focus as well.
    void watchFocusOf(QWidget* control);

    // Places the window with its inner area's top-left corner at the given
    // screen position in twips.
    void placeAtTwips(int left, int top);

    // Called by the registry when the close box unloads the window.
    void setCloseHandler(std::function<void(Form*)> handler) { m_closeHandler = std::move(handler); }
    // Asked first when the close box is used: false keeps the window open.
    void setCloseGuard(std::function<bool(Form*)> guard) { m_closeGuard = std::move(guard); }

signals:
    void rightButtonPressed();
    void mouseButtonPressed(Qt::MouseButtons buttons);

protected:
    virtual void onLoad() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void raiseGotFocus(QWidget* control);

    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QSize m_clientSize;
    bool m_sizable = false;
    bool m_loaded = false;
    QPointer<QWidget> m_focused;
    std::function<void(Form*)> m_closeHandler;
    std::function<bool(Form*)> m_closeGuard;
};

}  // namespace termiva::ui
