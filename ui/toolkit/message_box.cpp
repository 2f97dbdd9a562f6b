/*
 * Shows message boxes and beeps, each through a handler that can be replaced. showMessage lets go
 * of a held scroll bar, counts the box, fills in the title and passes the request to the installed
 * handler, or to showDialog when there is none. The handlers and the counter are function-local
 * statics, so the whole program shares them.
 */
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "toolkit/build_settings.h"
#include "toolkit/scroll_bar.h"

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

MessageResult showDialog(QWidget* parent, const MessageRequest& request)
{
    QMessageBox box(QMessageBox::NoIcon, request.title, request.text, QMessageBox::NoButton, parent);
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        // The buttons must be in the box before they are renamed: button() returns null for one
        // that is not there.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(u"&Ano"_s);
        box.button(QMessageBox::No)->setText(u"&Ne"_s);
        break;
    case MessageButtons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(u"&Uložit"_s);
        box.button(QMessageBox::Discard)->setText(u"&Neukládat"_s);
        box.button(QMessageBox::Cancel)->setText(u"&Zrušit"_s);
        // Enter saves and Escape cancels, so neither key discards the changes.
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Runs its own event loop until the box is answered, so other events of the program are still
    // handled meanwhile.
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Yes:
    case QMessageBox::Save:
        return MessageResult::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return MessageResult::No;
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    // The Ok button has no case above and also ends here, giving Ok.
    default:
        // A box closed by its frame gives up, as Escape does.
        return request.buttons == MessageButtons::Ok ? MessageResult::Ok
               : request.buttons == MessageButtons::YesNo ? MessageResult::No
                                                          : MessageResult::Cancel;
    }
}

MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
}

int& shownCount()
{
    static int count = 0;
    return count;
}

BeepHandler& beepHandler()
{
    static BeepHandler handler;
    return handler;
}

}  // namespace

QString applicationTitle()
{
    return QString::fromUtf16(TERMIVA_APPLICATION_TITLE);
}

MessageResult showMessage(QWidget* parent, const QString& text, MessageButtons buttons, const QString& title)
{
    // A box opened from inside a click on an arrow takes the button's
    // release: the bar is let go now, or it would go on stepping behind the
    // box and after it.
    ScrollBar::releasePressed();
    // Counted before it is shown, so a box still open is included, as is one that a handler
    // answers.
    ++shownCount();
    const MessageRequest request{title.isEmpty() ? applicationTitle() : title, text, buttons};
    return messageHandler() ? messageHandler()(parent, request) : showDialog(parent, request);
}

int messagesShown()
{
    return shownCount();
}

void beep()
{
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

void setMessageHandler(MessageHandler handler)
{
    // An empty handler brings the real dialog back, since showMessage tests it at each call.
    messageHandler() = std::move(handler);
}

void setBeepHandler(BeepHandler handler)
{
    beepHandler() = std::move(handler);
}

}  // namespace termiva::ui
