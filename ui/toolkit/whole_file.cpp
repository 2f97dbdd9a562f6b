#include "whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

// Qt's own reasons are English; the user reads why in Czech.
QString reason(const QSaveFile& file, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return u"složka neexistuje"_s;
    if (target.isDir())
        return u"je to složka, ne soubor"_s;
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return u"do složky nelze zapisovat (chybí oprávnění)"_s;
    case QFileDevice::ResourceError:
        return u"na disku není dost místa"_s;
    case QFileDevice::OpenError:
        return u"soubor nelze vytvořit"_s;
    default:
        return u"zápis se nezdařil (plný disk nebo složka jen pro čtení)"_s;
    }
}

}  // namespace

std::optional<QString> writeFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reason(file, path);
    if (!write(file)) {
        const QString why = reason(file, path);
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return reason(file, path);
    return std::nullopt;
}

}  // namespace termiva::ui
