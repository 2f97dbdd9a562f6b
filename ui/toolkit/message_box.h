#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace termiva::ui {

// The application title that a message box without a title of its own shows.
QString applicationTitle();

// SaveDiscardCancel asks before work is lost: Uložit answers Yes,
// Neukládat No, and Zrušit or Escape Cancel.
enum class MessageButtons { Ok = 0, SaveDiscardCancel = 3, YesNo = 4 };
enum class MessageResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageRequest {
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

// Shows a modal message box and waits for its answer. An empty title shows
// the application title. No icon: the texts speak for themselves.
MessageResult showMessage(QWidget* parent, const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          const QString& title = {});

// How many message boxes have been shown since the program started: a step
// that compares it before and after knows whether the user was answered by
// a box in between (and so took the pointer's release there).
int messagesShown();

// The system's default sound.
void beep();

// Where message boxes and beeps go. The program uses real dialogs and the
// system bell; a test installs its own answers and listens for beeps here.
using MessageHandler = std::function<MessageResult(QWidget* parent, const MessageRequest&)>;
using BeepHandler = std::function<void()>;
void setMessageHandler(MessageHandler handler);  // empty: real dialogs again
void setBeepHandler(BeepHandler handler);        // empty: the system bell again

}  // namespace termiva::ui
