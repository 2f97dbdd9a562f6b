#include "typed_entry.h"

#include "form.h"
#include "label.h"
#include "message_box.h"
#include "scroll_bar.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace termiva::ui {

TypedEntry* TypedEntry::attach(ScrollBar* bar, Label* label, Check check, Apply apply)
{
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
}

void TypedEntry::close()
{
    if (!m_editor)
        return;
    m_editor->hide();
    // The bar had the focus before the edit took the keyboard (the edit is
    // no control of the window's own), so this raises no got-focus.
    m_bar->setFocus(Qt::OtherFocusReason);
}

void TypedEntry::commit()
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
    close();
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
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commit();
                return true;
            }
            if (key == Qt::Key_Escape) {
                close();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !m_answering && m_editor->isVisible()) {
            // The user went elsewhere in the window: the typing is dropped,
            // not applied behind their back. Another window or a menu taking
            // the keyboard for a moment leaves it open.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_editor->hide();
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
