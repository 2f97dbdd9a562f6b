#include "app_style.h"

#include "pictures.h"
#include "qt_texts.h"

#include <QApplication>
#include <QFont>

using namespace Qt::StringLiterals;

namespace termiva::ui {

void applyWindowFont(QApplication& app)
{
    // Liberation Sans keeps the widths the layouts were drawn for; the
    // fallback list covers a machine without it.
    QFont font(u"Liberation Sans"_s, 8);
    font.setFamilies({u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s});
    app.setFont(font);
}

void applyApplicationStyle(QApplication& app)
{
    applyWindowFont(app);
    // Hidden windows keep the program alive; the shell decides when it ends.
    app.setQuitOnLastWindowClosed(false);
    app.setApplicationName(u"Termiva"_s);
    app.setDesktopFileName(u"cz.termiva.Termiva"_s);
    app.setWindowIcon(applicationIcon());
    installCzechQtTexts(app);
}

}  // namespace termiva::ui
