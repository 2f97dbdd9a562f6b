#include "whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

// Qt's own reasons are English and name the call that failed; the user
// reads in Czech what to change.
QString reason(const QSaveFile& file, const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return u"složka neexistuje"_s;
    if (target.isDir())
        return u"je to složka, ne soubor"_s;
    if (!QFileInfo(folder.path()).isWritable())
        return u"do složky nelze zapisovat (jen pro čtení nebo bez oprávnění)"_s;
    if (QStorageInfo(folder).bytesAvailable() < 64 * 1024)
        return u"na disku není dost místa"_s;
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
    // The writes are buffered, and QSaveFile::commit() does not notice
    // when flushing the buffer fails: on a full disk it would put an empty
    // file in place of the old one. The flush is checked here first.
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = reason(file, path);
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return reason(file, path);
    return std::nullopt;
}

}  // namespace termiva::ui
