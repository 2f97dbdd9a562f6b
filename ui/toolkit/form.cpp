#include "form.h"

#include "scroll_bar.h"
#include "twips.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace termiva::ui {

Form::Form(const QString& objectName, int clientWidth, int clientHeight, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    m_clientSize = twipsSize(clientWidth, clientHeight);
    m_client = new QWidget(this);
    m_client->setObjectName(u"client"_s);
    m_client->setGeometry(QRect(QPoint(0, 0), m_clientSize));
    setFixedSize(m_clientSize);
}

void Form::setMenuBar(QMenuBar* menuBar)
{
    m_menuBar = menuBar;
    menuBar->setParent(this);
    const int height = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, m_clientSize.width(), height);
    m_client->move(0, height);
    setFixedSize(m_clientSize.width(), m_clientSize.height() + height);
}

void Form::setSidePanel(QWidget* panel, int widthTwips)
{
    panel->setParent(this);
    const int width = twips(widthTwips);
    panel->setGeometry(m_clientSize.width(), m_client->y(), width, m_clientSize.height());
    setFixedSize(m_clientSize.width() + width, m_client->y() + m_clientSize.height());
    if (m_menuBar)
        m_menuBar->resize(width + m_clientSize.width(), m_menuBar->height());
}

Form* Form::of(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<Form*>(widget))
            return form;
    return nullptr;
}

void Form::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    onLoad();
}

void Form::moveFocus(QWidget* control)
{
    if (m_focused != control)
        raiseGotFocus(control);
    control->setFocus(Qt::OtherFocusReason);
}

void Form::setSizable()
{
    m_sizable = true;
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(m_clientSize);
}

void Form::resizeEvent(QResizeEvent* event)
{
    if (m_sizable)
        m_client->resize(size() - QSize(0, m_client->y()));
    QWidget::resizeEvent(event);
}

void Form::placeAtTwips(int left, int top)
{
    move(twips(left), twips(top));
}

void Form::watchFocusOf(QWidget* control)
{
    control->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    // A platform that has not activated the window sends no focus-in, so a
    // click that gives the focus counts as well; a later focus-in for the
    // same control then changes nothing.
    const bool clickGivesFocus =
        event->type() == QEvent::MouseButtonPress && (control->focusPolicy() & Qt::ClickFocus) != 0;
    if ((event->type() == QEvent::FocusIn || clickGivesFocus) && m_focused != control)
        raiseGotFocus(control);
    return QWidget::eventFilter(watched, event);
}

bool Form::focusNextPrevChild(bool next)
{
    // Tab moves the focus even where the window is not active; what Qt
    // chose as the new focus is the control that gets it.
    const bool moved = QWidget::focusNextPrevChild(next);
    QWidget* target = focusWidget();
    if (moved && target && target != m_focused && target->focusPolicy() != Qt::NoFocus)
        raiseGotFocus(target);
    return moved;
}

void Form::raiseGotFocus(QWidget* control)
{
    // The focus leaves a bar whose arrow may still be held: the click that
    // led here took its one step.
    ScrollBar::releasePressed(control);
    m_focused = control;
    if (auto* bar = qobject_cast<ScrollBar*>(control))
        emit bar->gotFocus();
}

void Form::mousePressEvent(QMouseEvent* event)
{
    emit mouseButtonPressed(event->buttons());
    if (event->button() == Qt::RightButton)
        emit rightButtonPressed();
    QWidget::mousePressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_closeGuard && !m_closeGuard(this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_closeHandler)
        m_closeHandler(this);
}

}  // namespace termiva::ui
