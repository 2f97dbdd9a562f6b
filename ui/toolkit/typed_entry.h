#pragma once

#include "core/outcome.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <variant>

class QLineEdit;

namespace termiva::ui {

class Label;
class ScrollBar;

// A value typed instead of clicked: with the bar focused, a digit opens a
// small edit over the bar's value label holding that digit; a double click
// on the label opens it with the label's text, the bar taking the focus as
// a click on it would. Enter hands the text to `check`: a refusal is shown
// in a message box and the edit stays open with the text selected for
// correcting; a value closes the edit, gives the bar back its focus and goes
// to `apply`, which runs what the bar's own change runs. Escape closes the
// edit and changes nothing.
//
// Whatever the user does next while the edit is open takes the typed value
// first, exactly as Enter would, and goes on only once it is taken: a click
// or the wheel anywhere but in the edit (a button, a check box, another bar
// or label of the window, the menu bar, another window), a shortcut, a key
// pressed in another window, Tab, a window's close box. A refusal stops it:
// its message box, and the edit stays open. A click goes on to what lies
// under the pointer once the value is in; where taking the value showed a
// message box (a pause row, a late first draw), the box has taken the
// click's release, and the click ends there. The edit stays open while
// another window merely takes the keyboard or a menu pops up. One filter on
// the application does this for every window (installed with the first
// entry), so that no window has to remember it.
class TypedEntry : public QObject {
    Q_OBJECT
public:
    // The value the typed text stands for, or the Czech sentence why not.
    using Check = std::function<std::variant<int, QString>(const QString& typed)>;
    using Apply = std::function<void(int value)>;

    // Owned by the bar.
    static TypedEntry* attach(ScrollBar* bar, Label* label, Check check, Apply apply);

    void open(const QString& text, bool selected);
    bool isOpen() const;

    // A command that acts on the window's values (Hotovo, Uložit návrh…,
    // OK) takes a value still being typed in the window first, as Enter
    // takes it, also when it runs without the user's input. False when it
    // is refused; the edit then stays open for correcting and the command
    // should stop.
    static bool takeTypedValues(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ActionGuard;

    TypedEntry(ScrollBar* bar, Label* label, Check check, Apply apply);
    bool canOpen() const;
    // Enter: the value checked, then refused or applied. focusBar false:
    // the focus went elsewhere without a click (the menu bar's keys, the
    // program) and stays there once the value is taken.
    void commit(bool focusBar = true);
    void close(bool focusBar = true);
    // Whether the event is the user acting on something other than this
    // edit, which must take the typed value first.
    bool isActionBeside(QObject* watched, QEvent* event) const;
    // The typed value taken before the event's action; false when the
    // action must not go on.
    bool takeBefore(QEvent* event);

    ScrollBar* m_bar;
    Label* m_label;
    Check m_check;
    Apply m_apply;
    QPointer<QLineEdit> m_editor;
    bool m_answering = false;  // a refusal's message box holds the focus
};

// A core outcome as a Check answers: the value, or the problem's message.
std::variant<int, QString> checkedValue(const Outcome<int>& outcome);

// A bar moved to a position as if the user had moved it there: its limits
// first where given (without running its change for them), then its change
// runs exactly once, also when the bar already stood there.
void moveBarAsIfMoved(ScrollBar* bar, int position);
void moveBarAsIfMoved(ScrollBar* bar, int position, int min, int max);

}  // namespace termiva::ui
