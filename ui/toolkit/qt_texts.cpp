#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace termiva::ui {

bool installCzechQtTexts(QCoreApplication& app)
{
    // Owned by the application: Qt looks texts up for as long as it runs.
    auto* translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_cs"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace termiva::ui
