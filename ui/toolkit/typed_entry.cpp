#include "typed_entry.h"

#include "form.h"
#include "label.h"
#include "message_box.h"
#include "scroll_bar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

// The edit open now, if any. It holds the keyboard, and anything done
// elsewhere takes its value first, so there is at most one.
QPointer<TypedEntry>& openEntry()
{
    static QPointer<TypedEntry> entry;
    return entry;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Sees every event of the program before any window or control does, and
// lets the edit open take its value before the user's next action.
class TypedEntry::ActionGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        TypedEntry* entry = openEntry();
        if (!entry || !entry->isOpen() || !entry->isActionBeside(watched, event))
            return false;
        return !entry->takeBefore(event);
    }
};

TypedEntry* TypedEntry::attach(ScrollBar* bar, Label* label, Check check, Apply apply)
{
    static QPointer<ActionGuard> guard;
    if (!guard) {
        guard = new ActionGuard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    return new TypedEntry(bar, label, std::move(check), std::move(apply));
}

TypedEntry::TypedEntry(ScrollBar* bar, Label* label, Check check, Apply apply)
    : QObject(bar), m_bar(bar), m_label(label), m_check(std::move(check)), m_apply(std::move(apply))
{
    bar->installEventFilter(this);
    label->installEventFilter(this);
}

bool TypedEntry::isOpen() const
{
    return m_editor && m_editor->isVisible();
}

bool TypedEntry::canOpen() const
{
    // Only where the user could click the bar instead.
    return m_bar->isVisible() && m_bar->isEnabled() && m_label->isVisible() && !isOpen();
}

void TypedEntry::open(const QString& text, bool selected)
{
    if (!m_editor) {
        m_editor = new QLineEdit(m_label->parentWidget());
        m_editor->setObjectName(u"typedValue"_s);
        m_editor->setMaxLength(20);
        m_editor->installEventFilter(this);
    }
    // Over the label, wide and high enough for "00:00" in the label's face,
    // and within the window.
    const QFontMetrics metrics(m_label->font());
    QRect place = m_label->geometry();
    place.setWidth(std::max(place.width(), metrics.horizontalAdvance(u"00:00 "_s) + 10));
    place.setHeight(std::max(place.height(), metrics.height() + 6));
    const QRect area = m_label->parentWidget()->rect();
    place.moveRight(std::min(place.right(), area.right()));
    place.moveBottom(std::min(place.bottom(), area.bottom()));
    m_editor->setFont(m_label->font());
    m_editor->setGeometry(place);
    m_editor->setText(text);
    if (selected)
        m_editor->selectAll();
    else
        m_editor->setCursorPosition(static_cast<int>(text.size()));
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
    openEntry() = this;
}

void TypedEntry::close(bool focusBar)
{
    if (!m_editor)
        return;
    m_editor->hide();
    // The bar had the focus before the edit took the keyboard (the edit is
    // no control of the window's own), so this raises no got-focus.
    if (focusBar)
        m_bar->setFocus(Qt::OtherFocusReason);
}

void TypedEntry::commit(bool focusBar)
{
    const QString typed = m_editor->text();
    const auto checked = m_check(typed);
    if (const auto* refusal = std::get_if<QString>(&checked)) {
        m_answering = true;
        showMessage(m_bar->window(), *refusal);
        m_answering = false;
        if (m_editor) {
            m_editor->setFocus(Qt::OtherFocusReason);
            m_editor->selectAll();
        }
        return;
    }
    close(focusBar);
    m_apply(std::get<int>(checked));
}

bool TypedEntry::takeTypedValues(QWidget* window)
{
    if (!window)
        return true;
    for (TypedEntry* entry : window->findChildren<TypedEntry*>()) {
        if (!entry->isOpen())
            continue;
        entry->commit();
        if (entry->isOpen())
            return false;
    }
    return true;
}

bool TypedEntry::isActionBeside(QObject* watched, QEvent* event) const
{
    // The edit's refusal being answered, a menu or the edit's own context
    // menu popped up, a dialog standing over the edit's window: the input
    // is theirs. The menus of a menu bar pop up only after the click or the
    // keys that opened them took the value.
    QWidget* window = m_editor->window();
    const QWidget* modal = QApplication::activeModalWidget();
    if (m_answering || QApplication::activePopupWidget() || (modal && modal != window))
        return false;
    if (event->type() == QEvent::Shortcut)
        return true;
    // The rest is taken where the window system hands it to a window,
    // before any control sees it or takes the focus for it.
    if (!watched->isWindowType())
        return false;
    const bool ownWindow = static_cast<QWindow*>(watched) == window->windowHandle();
    switch (event->type()) {
    case QEvent::KeyPress:
        // The edit's own window hands its keys to the edit.
        return !ownWindow && !isModifierKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::Close:
        return true;
    default: {
        // A click into the edit places its cursor.
        const QPointF global = static_cast<QSinglePointEvent*>(event)->globalPosition();
        return !ownWindow || !m_editor->rect().contains(m_editor->mapFromGlobal(global).toPoint());
    }
    }
}

bool TypedEntry::takeBefore(QEvent* event)
{
    const int messagesBefore = messagesShown();
    commit();
    if (isOpen()) {
        event->ignore();  // a close box: the window stays
        return false;
    }
    const bool click = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    return !click || messagesShown() == messagesBefore;
}

bool TypedEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool digit = text.size() == 1 && text.front().isDigit() && text.front().unicode() < 128;
        if (digit && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && canOpen()) {
            open(text, false);
            return true;
        }
    } else if (watched == m_label && event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && canOpen()) {
            if (auto* form = Form::of(m_bar))
                form->moveFocus(m_bar);
            // Taking the focus may have moved the bar, and its label with it.
            open(m_label->text().trimmed(), true);
            return true;
        }
    } else if (watched == m_editor) {
        if (event->type() == QEvent::ShortcutOverride) {
            // Enter and Escape belong to the edit, before any shortcut of
            // its window (Escape leaving the blocks window).
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool own = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
            if (own && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                event->accept();
                return true;
            }
            // Undo and redo are the window's, of whole steps of the design:
            // its shortcut takes the typed value first, as any shortcut
            // does. A window without them leaves the keys to the edit.
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            const int key = keyEvent->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commit();
                return true;
            }
            if (key == Qt::Key_Escape) {
                close();
                return true;
            }
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
                !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                // Tab goes on from the bar once the value is in, as it
                // would after Enter.
                QKeyEvent again(QEvent::KeyPress, key, keyEvent->modifiers(), keyEvent->text());
                commit();
                if (!isOpen())
                    QCoreApplication::sendEvent(m_bar, &again);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !m_answering && m_editor->isVisible()) {
            // Clicks, shortcuts and Tab have taken the value already; the
            // focus sent elsewhere otherwise (the menu bar's keys) takes it
            // once the focus has gone. Another window taking the keyboard,
            // or a menu popping up, leaves the edit open.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                QTimer::singleShot(0, this, [this] {
                    if (isOpen() && m_editor->window()->focusWidget() != m_editor)
                        commit(false);
                });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

std::variant<int, QString> checkedValue(const Outcome<int>& outcome)
{
    if (outcome)
        return *outcome;
    return QString::fromStdString(outcome.problem().message);
}

void moveBarAsIfMoved(ScrollBar* bar, int position)
{
    {
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
    emit bar->changed();
}

void moveBarAsIfMoved(ScrollBar* bar, int position, int min, int max)
{
    {
        const QSignalBlocker quiet(bar);
        bar->setLimits(min, max);
    }
    moveBarAsIfMoved(bar, position);
}

}  // namespace termiva::ui
