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
// to `apply`, which runs what the bar's own change runs. Escape, or the
// focus going elsewhere, closes the edit and changes nothing.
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

    // A command that acts on the window's values by a shortcut (Ctrl+Enter,
    // Ctrl+S) leaves the focus where it is: a value still being typed in the
    // window is taken first, as Enter takes it. False when it is refused;
    // the edit then stays open for correcting and the command should stop.
    static bool takeTypedValues(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedEntry(ScrollBar* bar, Label* label, Check check, Apply apply);
    bool canOpen() const;
    void commit();
    void close();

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
