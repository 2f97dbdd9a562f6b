#pragma once

class QCoreApplication;

namespace termiva::ui {

// Qt's own texts (the file dialogs, their questions, standard buttons) in
// Czech like the rest of the program, whatever the desktop's language.
// Returns false and leaves Qt's English where the translations are not
// installed (Debian: qt6-translations-l10n).
bool installCzechQtTexts(QCoreApplication& app);

}  // namespace termiva::ui
