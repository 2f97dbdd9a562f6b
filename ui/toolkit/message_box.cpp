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
    QMessageBox box(QMessageBox::NoIcon, request.title, request.text,
                    request.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    if (request.buttons == MessageButtons::YesNo) {
        box.button(QMessageBox::Yes)->setText(u"&Ano"_s);
        box.button(QMessageBox::No)->setText(u"&Ne"_s);
    }
    const int answer = box.exec();
    if (request.buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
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
    const MessageRequest request{title.isEmpty() ? applicationTitle() : title, text, buttons};
    return messageHandler() ? messageHandler()(parent, request) : showDialog(parent, request);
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
    messageHandler() = std::move(handler);
}

void setBeepHandler(BeepHandler handler)
{
    beepHandler() = std::move(handler);
}

}  // namespace termiva::ui
